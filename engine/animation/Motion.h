#pragma once

#include "engine/animation/Track.h"
#include "engine/types/Type.h"

namespace engine {

/// A call that a clip makes as it passes a moment. A node or component that is not there is skipped.
struct ClipEvent {
    float Time = 0;
    std::string NodeName;
    const TypeInfo* ComponentType = nullptr;
    const MethodInfo* Method = nullptr;
    Argument With;
};

struct TrackList : std::vector<Track> {};

void ReadValue(ClipEvent& field, const Value& value, Reader& reader);
void ReadValue(TrackList& field, const Value& value, Reader& reader);

/// What a clip holds, whether it is a file or is written inside a state. It finds its nodes by name, so it serves every
/// tree that has some of them. Its times are shares of its length. See docs/content/animation.md.
struct Motion {
    template <class Holder>
    static void DescribeIn(Type<Holder>& type) {
        type.Field("length", &Motion::Length).Above(0);
        type.Field("loop", &Motion::Loop);
        type.Field("ease", &Motion::DefaultEase);
        type.Field("tracks", &Motion::Tracks);
        type.Field("events", &Motion::Events);
    }

    float Length = 1;
    bool Loop = false;
    Ease DefaultEase = Ease::InOutSine;
    TrackList Tracks;
    std::vector<ClipEvent> Events;
};

}  // namespace engine
