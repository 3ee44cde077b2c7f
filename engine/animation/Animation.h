#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class Pose;

/// Plays one clip on the tree below its node, for things that need no state machine.
/// Unless told otherwise it starts each time it is enabled. A finished clip leaves its last pose.
class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);
    Animation();
    ~Animation() override;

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

    std::unique_ptr<Pose> _pose;
    std::vector<float> _offsets;
    float _time = 0;
    bool _isPlaying = false, _isFresh = false;
};

}  // namespace engine
