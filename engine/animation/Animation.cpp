#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/core/Random.h"
#include "engine/scene/UpdateList.h"

namespace engine {

namespace {

UpdateList<Animation>& Enabled() {
    static auto& list = *new UpdateList<Animation>;
    return list;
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

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::Play() {
    // Scenery must not draw on the game's generator.
    _time = _randomStart ? RandomGenerator(Id().Serial).Value() : 0;
    _isPlaying = _isFresh = true;
}

void Animation::OnEnable() {
    Enabled().Add(*this);
    if (_playOnEnable) Play();
}

void Animation::OnDisable() {
    Enabled().Remove(*this);
    Stop();
}

void Animation::UpdateAll() {
    Enabled().ForEach("animation", [](Animation& animation) { animation.Advance(); });
}

void Animation::Advance() {
    if (!_isPlaying || !_clip) return;
    if (!_pose) _pose = std::make_unique<Pose>(GetNode());
    const int motion = _pose->Bind(*_clip);

    const float from = _isFresh ? _time - Pose::Instant : _time;
    if (!std::exchange(_isFresh, false))
        _time += (_realTime ? Time::RealDelta() : Time::Delta()) * Speed / _clip->Length;
    const float to = _time;
    if (_clip->Loop) _time = Repeat(_time, 1);
    _isPlaying = _clip->Loop || to < 1;

    _offsets.assign(_pose->ChannelCount(), 0);
    _pose->Add(motion, to, 1, _offsets);
    _pose->Write(_offsets);
    _pose->RaiseEvents(motion, from, to);
}

}  // namespace engine
