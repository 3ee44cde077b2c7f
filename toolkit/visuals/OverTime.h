#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// The clock of a behaviour that runs through its duration once or for ever, starting anew each time it is enabled.
class OverTime : public engine::Component {
public:
    static void Describe(engine::Type<OverTime>& type);

    float Duration = 5;
    bool Loop = true;

protected:
    /// `phase` is the share of the duration that has passed.
    virtual void Apply(float phase) = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    float _startTime = 0;
};

}  // namespace toolkit
