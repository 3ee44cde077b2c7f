/*
 * Hands a shake's three numbers to the `GameCamera`, and with the default duration of -1 `Play`
 * leaves the camera alone.
 */
#include "game/ui/fx/CameraShakeFX.h"

#include "game/run/GameCamera.h"

namespace game {

void CameraShakeFX::Describe(engine::Type<CameraShakeFX>& type) {
    type.Field("Duration", &CameraShakeFX::Duration);
    type.Field("Magnitude", &CameraShakeFX::Magnitude);
    type.Field("Interval", &CameraShakeFX::Interval).Above(0);
}

void CameraShakeFX::Play() const {
    if (Duration > 0) GameCamera::Instance().Shake(Duration, Magnitude, Interval);
}

}  // namespace game
