#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace meta {

/// The plate that slides along the page bar to the chosen tab.
class MetaPaginationIndicator : public engine::Component {
public:
    static void Describe(engine::Type<MetaPaginationIndicator>& type);

    float AnimationDuration() const { return _animation.EndTime(); }
    /// The first call jumps.
    void MoveTo(engine::Node* target);

private:
    void OnFrame() override;

    engine::Curve _animation;

    /// Nodes, since their positions change with the resolution and the safe area.
    engine::Ref<engine::Node> _start, _target;
    float _timer = 0;
};

}  // namespace meta
