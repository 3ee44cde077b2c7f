/*
 * Plays the advert service with a local template and reports to a single listener, both kept in
 * state shared by the whole process. `Show` either fails at once or puts up a copy of the
 * template, whose end comes back through `Finish`. Set the listener before `Initialize`, which
 * reports readiness just once.
 */
#include "engine/host/adverts/Adverts.h"

#include "engine/assets/Content.h"
#include "engine/host/adverts/PlaceholderAdvert.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

Ref<IAdvertListener> listener;
bool isInitialized = false;

}  // namespace

Adverts::Faults& Adverts::Simulated() {
    static Faults faults;
    return faults;
}

void Adverts::SetListener(IAdvertListener* newListener) {
    listener = newListener;
}

void Adverts::Initialize(std::string_view gameId) {
    isInitialized = !gameId.empty();
    if (!listener) return;
    if (!isInitialized) listener->OnAdvertError("no game identifier");
    if (IsReady(RewardedPlacement)) listener->OnAdvertReady(RewardedPlacement);
}

bool Adverts::IsReady(std::string_view placement) {
    return isInitialized && placement == RewardedPlacement && !Simulated().NotReady;
}

void Adverts::Show(const std::string& placement) {
    auto* stored = Content::Find<PlaceholderAdvert>("ui/advert");
    // This failure reaches the listener before `Show` returns, without a start notice.
    if (!stored || !IsReady(placement) || Simulated().FailsToPlay) return Finish(placement, ShowResult::Failed);
    // Kept across scene loads, so that changing the scene does not cut the advert short.
    Scenes::DontDestroyOnLoad(Instantiate(*stored).GetNode());
    if (listener) listener->OnAdvertStarted(placement);
}

void Adverts::Finish(const std::string& placement, ShowResult result) {
    if (listener) listener->OnAdvertFinished(placement, result);
}

}  // namespace engine
