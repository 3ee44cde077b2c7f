/*
 * Fades a room's light and works out its wind. The darken calls keep a list of active values, set
 * the fade's duration and go through `SetLightIntensity`, which replaces the running fade;
 * `FadeLight` then passes each frame's value to the current room.
 */
#include <algorithm>

#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"

namespace game {

using namespace engine;

namespace {

constexpr float SmallestLightChange = 0.001f;
constexpr float MaxWindStrength = 3;

// Noise of 0.5 is calm, 0 gives -3 and 1 gives 3.
float WindAt(float time) {
    return (2 * PerlinNoise(time * 0.5f, time * 0.033f) - 1) * MaxWindStrength;
}

}  // namespace

void Map::SetLightIntensity(float value) {
    // Stop first: a fade that has only just begun has not moved the light yet, and would carry it away from `value`.
    _lightFade.Stop();
    if (std::abs(_lightIntensity - value) >= SmallestLightChange) _lightFade = StartRoutine(FadeLight(value));
}

Routine Map::FadeLight(float target) {
    const float start = _lightIntensity;
    float duration = _lightIntensityChangeDuration;
    // A duration of zero, or one too short for the speed limit, is stretched to the shortest
    // allowed; NaN gets the same.
    if (std::isnan(duration) || 1 / duration > LightIntensityChangeMaxSpeed) {
        duration = 1 / LightIntensityChangeMaxSpeed;
    }
    for (float timeLeft = duration; timeLeft > 0 && _currentInfo;) {
        _lightIntensity = Lerp(target, start, timeLeft / duration);
        _currentInfo->SetLightIntensity(_lightIntensity);
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    if (!_currentInfo) co_return;
    _lightIntensity = target;
    _currentInfo->SetLightIntensity(target);
}

void Map::AddDarkenFX(float intensity, float duration) {
    _darkenValues.push_back(intensity);
    FadeToDarkening(duration);
}

void Map::RemoveDarkenFX(float intensity, float duration) {
    const auto found = std::ranges::find(_darkenValues, intensity);
    if (found != _darkenValues.end()) _darkenValues.erase(found);
    FadeToDarkening(duration);
}

void Map::FadeToDarkening(float duration) {
    _lightIntensityChangeDuration = duration;
    // The strongest darkening wins and they do not add up: 0.3 and 0.6 leave a light of 0.4.
    SetLightIntensity(_darkenValues.empty() ? 1 : 1 - std::ranges::max(_darkenValues));
}

float Map::GetWindStrength(float x) {
    const float now = Time::Now();
    const float wind = WindAt(now);
    const float gustSpeed = std::abs(wind) * 10 + 10;
    // Gusts travel along x: at a wind of 2 their speed is 30, so x = 15 gets the wind of half a
    // second ago.
    return WindAt(now - (wind < 0 ? -x : x) / gustSpeed);
}

}  // namespace game
