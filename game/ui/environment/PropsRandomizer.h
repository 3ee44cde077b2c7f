#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps one of a prop's looks and destroys the others. A rock is also turned and sunk at random.
class PropsRandomizer : public engine::Component {
public:
    static void Describe(engine::Type<PropsRandomizer>& type);

private:
    void OnCreate() override;
    void Validate(engine::Reader& reader) const override;

    void SinkRock(engine::Node& rock);

    std::vector<engine::Ref<engine::Node>> _variantsMeshTransforms;
    engine::Ref<engine::Node> _propsReflectionTransform;
    bool _isRock = false;
};

}  // namespace game
