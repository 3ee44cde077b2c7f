#pragma once

#include "engine/animation/Track.h"
#include "engine/assets/Asset.h"

namespace engine {

/// A call that a clip makes as it passes a moment. A node or component that is not there is skipped.
struct ClipEvent {
    float Time = 0;
    std::string NodeName, ComponentName, MethodName;
    Argument With;
};

/// Motion that finds its nodes by name, so one clip serves every tree that has some of them.
/// Its times are shares of its length. See docs/content/animation.md.
class AnimationClip : public Asset {
public:
    struct TrackList : std::vector<Track> {};

    static void Describe(Type<AnimationClip>& type);

    float Length = 1;
    bool Loop = false;
    Ease DefaultEase = Ease::InOutSine;
    TrackList Tracks;
    std::vector<ClipEvent> Events;
};

void ReadValue(AnimationClip::TrackList& field, const Value& value, Reader& reader);
void ReadValue(ClipEvent& field, const Value& value, Reader& reader);

}  // namespace engine
