/*
 * Plays one clip on the nodes below its own, without a state machine. Enabled animations sit in a
 * shared list, and `UpdateAll` advances each of them once. Time is counted in rounds of the clip,
 * so 1 is its end whatever its length.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/scene/UpdateList.h"

namespace engine {

namespace {

// Never destroyed, so an animation that is disabled while the program exits still finds the list.
UpdateList<Animation>& Enabled() {
    static auto& list = *new UpdateList<Animation>;
    return list;
}

/// The offsets live only during one update, so all animations share one buffer. An update that runs inside another
/// takes a fresh one.
std::vector<float>& SpareOffsets() {
    static auto& offsets = *new std::vector<float>;
    return offsets;
}

}  // namespace

void Animation::Describe(Type<Animation>& type) {
    type.Field("clip", &Animation::_clip).Required();
    type.Field("playOnEnable", &Animation::_playOnEnable);
    type.Field("realTime", &Animation::_realTime);
    type.Field("randomStart", &Animation::_randomStart);
    type.Field("speed", &Animation::Speed);
    type.Method("Play", &Animation::Play);
    type.Method("Stop", &Animation::Stop);
}

// Seeding by the object's serial gives each one its own starting point, and the same one at every
// call.
void Animation::Play() {
    // Scenery must not draw on the game's generator.
    _time = _randomStart ? RandomGenerator(Id().Serial).Value() : 0;
    _isPlaying = _isFresh = true;
}

void Animation::OnEnable() {
    Enabled().Add(*this);
    if (_playOnEnable) Play();
}

// Stopping here means that `playOnEnable` alone decides whether it plays when it is enabled again.
void Animation::OnDisable() {
    Enabled().Remove(*this);
    Stop();
}

void Animation::UpdateAll() {
    Enabled().ForEach("animation", [](Animation& animation) { animation.Advance(); });
}

void Animation::Advance() {
    if (!_isPlaying || !_clip) return;
    if (!_pose) _pose.emplace(GetNode());
    // A clip swapped in the middle of playing is bound here and goes on from the same share of its
    // length.
    if (_boundClip != _clip.Get()) {
        _boundClip = _clip.Get();
        _motion = _pose->Bind(*_boundClip);
    }

    // The first update adds no time, so `from` and `to` would be equal; stepping back an instant
    // keeps the span for events from being empty.
    const float from = _isFresh ? _time - Pose::Instant : _time;
    // With a clip of 2 seconds at speed 1, a frame of 0.1 seconds adds 0.05.
    if (!std::exchange(_isFresh, false))
        _time += (_realTime ? Time::RealDelta() : Time::Delta()) * Speed / _clip->Length;
    // Kept before wrapping: a loop going from 0.97 to 1.02 hands on 1.02, and only `_time` becomes
    // 0.02.
    const float to = _time;
    if (_clip->Loop) _time = Repeat(_time, 1);
    // Settled before the events are raised, so that a handler which calls `Play` or `Stop` has the
    // last word.
    _isPlaying = _clip->Loop || to < 1;

    // Taking the buffer leaves an empty one behind for an update that runs inside this one. It is
    // given back before the events, which no longer need it.
    std::vector<float> offsets = std::exchange(SpareOffsets(), {});
    offsets.assign(_pose->ChannelCount(), 0);
    _pose->Add(_motion, to, 1, offsets);
    _pose->Write(offsets);
    SpareOffsets() = std::move(offsets);
    _pose->RaiseEvents(_motion, from, to);
}

}  // namespace engine
