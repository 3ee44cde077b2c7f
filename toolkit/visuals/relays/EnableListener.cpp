/*
 * Passes the component's enable and disable hooks on twice, first to the wired events that
 * Describe registers by name, then to the code events.
 */
#include "toolkit/visuals/relays/EnableListener.h"

namespace toolkit {

using namespace engine;

void EnableListener::Describe(Type<EnableListener>& type) {
    type.Field("OnEnableEvent", &EnableListener::OnEnableEvent);
    type.Field("OnDisableEvent", &EnableListener::OnDisableEvent);
}

void EnableListener::OnEnable() {
    OnEnableEvent.Invoke();
    Enabled.Raise();
}

void EnableListener::OnDisable() {
    OnDisableEvent.Invoke();
    Disabled.Raise();
}

}  // namespace toolkit
