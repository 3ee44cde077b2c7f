/*
 * Hands a component's requests to the classes that carry them out: `Lifecycle` for enabling,
 * destruction and the after-frame hook, `Routines` for routines, and `Log` for exceptions.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Set before `Refresh`, which is handed only the component and no new state.
    _enabled = enabled;
    Lifecycle::Refresh(*this);
}

std::string Component::LogName() const {
    return _type->Name + " on " + _node->Path();
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}
void Component::DestroyNow() {
    Lifecycle::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, Phase phase) {
    return Routines::Start(*this, *_node, std::move(routine), phase);
}

void Component::StopAllRoutines() {
    Routines::StopBound(*this);
}

void Component::WatchNode() {
    _watching = _node->_watched = true;
}

void Component::SetWantsAfterFrame(bool wants) {
    Lifecycle::SetWantsAfterFrame(*this, wants);
}

void Component::LogException(const char* what) const {
    // Call it while an exception is being handled, as the `catch` in `Guard` does. For a type Door
    // and `what` "OnStart", the text begins "Door::OnStart on ".
    Log::CurrentException(_type->Name + "::" + what + " on " + _node->Path());
}

}  // namespace engine
