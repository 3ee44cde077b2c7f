#pragma once

#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace toolkit {

/// Lets the events of a clip make wired calls by index, with or without a value.
/// A call gets its kind's global value, unless its list has several entries and it is set to use its own.
class AnimationEventUtils : public engine::Component {
public:
    template <class T>
    struct EventTuple {
        static void Describe(engine::Type<EventTuple>& type) {
            type.Field("UseDifferentData", &EventTuple::UseDifferentData);
            type.Field("Data", &EventTuple::Data);
            type.Field("Event", &EventTuple::Event);
        }

        bool UseDifferentData = false;
        T Data{};
        engine::WiredEvent Event;
    };
    using IntEventTuple = EventTuple<int>;
    using FloatEventTuple = EventTuple<float>;
    using StringEventTuple = EventTuple<std::string>;
    using ObjectEventTuple = EventTuple<engine::Ref<engine::Object>>;

    static void Describe(engine::Type<AnimationEventUtils>& type);

    /// An index outside the list is a logged error.
    void InvokeEventAt(int index);
    void InvokeIntEventAt(int index);
    void InvokeFloatEventAt(int index);
    void InvokeStringEventAt(int index);
    void InvokeObjectEventAt(int index);

    void InvokeAllEvents() { InvokeAll(_events.size(), &AnimationEventUtils::InvokeEventAt); }
    void InvokeAllIntEvents() { InvokeAll(_intEvents.size(), &AnimationEventUtils::InvokeIntEventAt); }
    void InvokeAllFloatEvents() { InvokeAll(_floatEvents.size(), &AnimationEventUtils::InvokeFloatEventAt); }
    void InvokeAllStringEvents() { InvokeAll(_stringEvents.size(), &AnimationEventUtils::InvokeStringEventAt); }
    void InvokeAllObjectEvents() { InvokeAll(_objectEvents.size(), &AnimationEventUtils::InvokeObjectEventAt); }

private:
    bool CheckIndex(int index, std::size_t count) const;
    template <class T>
    void InvokeAt(const std::vector<EventTuple<T>>& events, int index, bool useGlobal, const T& global) const;
    void InvokeAll(std::size_t count, void (AnimationEventUtils::*invokeAt)(int));

    std::vector<engine::WiredEvent> _events;

    bool _useGlobalIntData = true;
    int _globalIntData = 0;
    std::vector<IntEventTuple> _intEvents;

    bool _useGlobalFloatData = true;
    float _globalFloatData = 0;
    std::vector<FloatEventTuple> _floatEvents;

    bool _useGlobalStringData = true;
    std::string _globalStringData;
    std::vector<StringEventTuple> _stringEvents;

    bool _useGlobalObjectData = true;
    engine::Ref<engine::Object> _globalObjectData;
    std::vector<ObjectEventTuple> _objectEvents;
};

}  // namespace toolkit
