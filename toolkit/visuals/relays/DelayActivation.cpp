/*
 * Sets the target at once on enabling: active for a delay of 0 or less, otherwise inactive until
 * the routine has waited. Enabling again hides the target again.
 */
#include "toolkit/visuals/relays/DelayActivation.h"

namespace toolkit {

using namespace engine;

void DelayActivation::Describe(Type<DelayActivation>& type) {
    type.Field("Delay", &DelayActivation::Delay);
    type.Field("Target", &DelayActivation::Target).Required();
}

void DelayActivation::OnEnable() {
    Target->SetActive(Delay <= 0);
    if (Delay > 0) StartRoutine(ActivateLater());
}

Routine DelayActivation::ActivateLater() {
    co_await Seconds(Delay);
    Target->SetActive(true);
}

}  // namespace toolkit
