#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets a chain of bones lag and swing behind the animated pose, like damped springs.
/// The chain is the nodes below this one that are named "Tail1", "Tail2" and so on; without them it does nothing.
class TailAnimator : public Component {
public:
    static void Describe(Type<TailAnimator>& type);

    /// 0 leaves the animated pose, 1 shows the springs alone.
    float Weight = 1;

private:
    struct Link {
        Ref<Node> Bone;
        /// Toward the next bone, in this one's space.
        Vec3 Reach;
        Vec3 Tip, Velocity;
        Quat Animated, Written;
    };

    void OnCreate() override;
    void OnEnable() override { _isSettled = false; }
    void OnAfterFrame() override;
    void Swing(Link& link) const;

    std::string _chain = "Tail";
    float _stiffness = 260;
    float _damping = 16;
    float _maxAngle = 30;

    std::vector<Link> _links;
    bool _isSettled = false;
};

}  // namespace engine
