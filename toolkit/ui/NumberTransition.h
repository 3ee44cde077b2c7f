#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace toolkit {

/// Makes the label of its node count to a new number.
class NumberTransition : public engine::Component {
public:
    static void Describe(engine::Type<NumberTransition>& type);

    /// Starts from the number that is shown now.
    void Change(float value);

    /// From seconds to the part of the way that is done. Its last key ends the transition.
    engine::Curve Speed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Validate(engine::Reader& reader) const override;

    engine::Routine CountTo(float value);

    float _number = 0;
    engine::Ref<engine::Label> _text;
};

}  // namespace toolkit
