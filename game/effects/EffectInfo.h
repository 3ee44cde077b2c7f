#pragma once

#include "engine/core/Ref.h"
#include "engine/types/Types.h"

namespace game {

class Effect;

/// An effect with an intensity and a duration, each of which counts only where the effect leaves it open.
class EffectInfo {
public:
    static void Describe(engine::Type<EffectInfo>& type);

    EffectInfo() = default;
    EffectInfo(game::Effect* effect, float intensity, float duration);

    /// Null when the file that it names is missing or holds no effect. That was told, with the file, when it was read,
    /// and whatever carries the entry goes on without the effect: no user may take it as set.
    game::Effect* Effect() const { return _effect; }
    bool IsIntensitySelectable() const;
    /// -1 unless it is selectable.
    float Intensity() const { return IsIntensitySelectable() ? _intensity : -1; }
    bool IsDurationSelectable() const;
    /// -1 unless it is selectable.
    float Duration() const { return IsDurationSelectable() ? _duration : -1; }

    bool operator==(const EffectInfo&) const = default;

private:
    engine::Ref<game::Effect> _effect;
    float _intensity = 0;
    float _duration = 0;
};

}  // namespace game
