/*
 * Turns trigger contacts into wired calls that receive the other collider as a plain object
 * reference.
 */
#include "toolkit/visuals/relays/TriggerListener.h"

#include "engine/physics/Collider.h"

namespace toolkit {

using namespace engine;

void TriggerListener::Describe(Type<TriggerListener>& type) {
    type.Requires<Collider>();
    type.Field("OnEnterEvent", &TriggerListener::OnEnterEvent);
    type.Field("OnExitEvent", &TriggerListener::OnExitEvent);
}

void TriggerListener::OnCreate() {
    // Relies on Describe requiring a Collider, as the result is used without a null check.
    GetComponent<Collider>()->SetIsTrigger(true);
}

void TriggerListener::OnTriggerEnter(Collider& other) {
    OnEnterEvent.Invoke(Ref<Object>(other));
}

void TriggerListener::OnTriggerExit(Collider& other) {
    OnExitEvent.Invoke(Ref<Object>(other));
}

}  // namespace toolkit
