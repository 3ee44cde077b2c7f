#pragma once

#include "game/effects/Effect.h"

namespace game {

struct MaterialOverrideFX;

/// The base of the data-driven effects: how the target looks for as long as it has a stack of the effect.
class GenericEffect : public Effect {
public:
    static void Describe(engine::Type<GenericEffect>& type);
    void Validate(engine::Reader& reader) const override;

    HitFX* OnAddFX(GameCharacter& target, GameCharacter* source) override;
    void OnRemoveFX(HitFX* hitFX, GameCharacter& target, GameCharacter* source) override;

private:
    bool HasMaterialOverride() const;
    bool HasNoFX();
    /// Puts the look on the target (1) or takes it off (-1).
    void ChangeLook(GameCharacter& target, int step);

    float _altitudeAdd = 0;
    bool _headDown = false;
    /// Forces the exclamation mark over a monster.
    bool _threatControl = false;
    bool _invisibility = false;
    bool _visibilityBlink = false;
    engine::Ref<HitFX> _hitFX;
    /// Started when the presentation ends.
    engine::Ref<HitFX> _fadeOutFX;
    std::shared_ptr<MaterialOverrideFX> _materialOverride;

    std::optional<bool> _noFX;
};

}  // namespace game
