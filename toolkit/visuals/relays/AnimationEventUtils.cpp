/*
 * Keeps one list of plain events and four lists whose events carry an int, a float, a string or an
 * object. The typed methods pass their list, flag and global value to InvokeAt, which checks the
 * index and picks the value to send. The methods that invoke a whole list go back through the
 * single-index ones by member pointer, so both routes follow the same rules.
 */
#include "toolkit/visuals/relays/AnimationEventUtils.h"

#include "engine/core/Log.h"

namespace toolkit {

using namespace engine;

void AnimationEventUtils::Describe(Type<AnimationEventUtils>& type) {
    using Self = AnimationEventUtils;
    type.Field("_events", &Self::_events);
    type.Method("InvokeEventAt", &Self::InvokeEventAt);
    type.Method("InvokeAllEvents", &Self::InvokeAllEvents);

    type.Field("_useGlobalIntData", &Self::_useGlobalIntData);
    type.Field("_globalIntData", &Self::_globalIntData);
    type.Field("_intEvents", &Self::_intEvents);
    type.Method("InvokeIntEventAt", &Self::InvokeIntEventAt);
    type.Method("InvokeAllIntEvents", &Self::InvokeAllIntEvents);

    type.Field("_useGlobalFloatData", &Self::_useGlobalFloatData);
    type.Field("_globalFloatData", &Self::_globalFloatData);
    type.Field("_floatEvents", &Self::_floatEvents);
    type.Method("InvokeFloatEventAt", &Self::InvokeFloatEventAt);
    type.Method("InvokeAllFloatEvents", &Self::InvokeAllFloatEvents);

    type.Field("_useGlobalStringData", &Self::_useGlobalStringData);
    type.Field("_globalStringData", &Self::_globalStringData);
    type.Field("_stringEvents", &Self::_stringEvents);
    type.Method("InvokeStringEventAt", &Self::InvokeStringEventAt);
    type.Method("InvokeAllStringEvents", &Self::InvokeAllStringEvents);

    type.Field("_useGlobalObjectData", &Self::_useGlobalObjectData);
    type.Field("_globalObjectData", &Self::_globalObjectData);
    type.Field("_objectEvents", &Self::_objectEvents);
    type.Method("InvokeObjectEventAt", &Self::InvokeObjectEventAt);
    type.Method("InvokeAllObjectEvents", &Self::InvokeAllObjectEvents);
}

bool AnimationEventUtils::CheckIndex(int index, std::size_t count) const {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    Log::Error("{}: there is no animation event {}; the list has {}", GetNode().Path(), index, count);
    return false;
}

// The body stands here and not in the header, so the template can be instantiated only in this
// file, by the four typed methods below.
template <class T>
void AnimationEventUtils::InvokeAt(const std::vector<EventTuple<T>>& events, int index, bool useGlobal,
                                   const T& global) const {
    if (!CheckIndex(index, events.size())) return;
    const EventTuple<T>& entry = events[static_cast<std::size_t>(index)];
    // A lone entry gets the global value whatever the flags say. In a longer list an entry sends
    // its own Data if the global is switched off or UseDifferentData is set: with global 5, Data 7
    // and the global switched on, UseDifferentData sends 7, and without it 5 goes out.
    entry.Event.Invoke(events.size() < 2 || (useGlobal && !entry.UseDifferentData) ? global : entry.Data);
}

// The count is fixed before the first call. If an event shortens the list, the remaining indices
// fail CheckIndex and are logged; entries added meanwhile are not called.
void AnimationEventUtils::InvokeAll(std::size_t count, void (AnimationEventUtils::*invokeAt)(int)) {
    for (int i = 0; i < static_cast<int>(count); ++i) (this->*invokeAt)(i);
}

void AnimationEventUtils::InvokeEventAt(int index) {
    if (CheckIndex(index, _events.size())) _events[static_cast<std::size_t>(index)].Invoke();
}

void AnimationEventUtils::InvokeIntEventAt(int index) {
    InvokeAt(_intEvents, index, _useGlobalIntData, _globalIntData);
}

void AnimationEventUtils::InvokeFloatEventAt(int index) {
    InvokeAt(_floatEvents, index, _useGlobalFloatData, _globalFloatData);
}

void AnimationEventUtils::InvokeStringEventAt(int index) {
    InvokeAt(_stringEvents, index, _useGlobalStringData, _globalStringData);
}

void AnimationEventUtils::InvokeObjectEventAt(int index) {
    InvokeAt(_objectEvents, index, _useGlobalObjectData, _globalObjectData);
}

}  // namespace toolkit
