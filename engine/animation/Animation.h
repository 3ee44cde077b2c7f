#pragma once

#include <optional>

#include "engine/animation/Pose.h"

namespace engine {

class AnimationClip;

/// Plays one clip on the tree below its node, for things that need no state machine.
/// Unless told otherwise it starts each time it is enabled. A finished clip leaves its last pose.
class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);
    /// From the start.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// For the frame loop.
    static void UpdateAll();

    float Speed = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    Ref<AnimationClip> _clip;
    bool _playOnEnable = true;
    bool _realTime = false;
    /// Starts a looping clip at a random point, so that neighbours do not sway in step.
    bool _randomStart = false;

    float _time = 0;
    bool _isPlaying = false, _isFresh = false;
    /// Bound at the first update; the clip is looked up again only when it changes.
    const AnimationClip* _boundClip = nullptr;
    int _motion = 0;
    std::optional<Pose> _pose;
};

}  // namespace engine
