/*
 * Counts real time until the advert has run its length, then reports the result; skipping and
 * destruction end it through the same `End`.
 */
#include "engine/host/adverts/PlaceholderAdvert.h"

#include "engine/canvas/graphics/Image.h"

namespace engine {

void PlaceholderAdvert::Describe(Type<PlaceholderAdvert>& type) {
    type.Field("duration", &PlaceholderAdvert::_duration).Above(0);
    type.Field("progress", &PlaceholderAdvert::_progress);
    type.Method("Skip", &PlaceholderAdvert::Skip);
}

void PlaceholderAdvert::OnFrame() {
    _watched += Time::RealDelta();
    if (_progress) _progress->SetFillAmount(Clamp01(_watched / _duration));
    if (_watched >= _duration) End(ShowResult::Finished);
}

void PlaceholderAdvert::End(ShowResult result) {
    // The first result wins: destroying the node leads to `OnDestroy`, whose `Failed` must not
    // follow a `Finished`.
    if (std::exchange(_hasEnded, true)) return;
    GetNode().Destroy();
    Adverts::Finish(Adverts::RewardedPlacement, result);
}

}  // namespace engine
