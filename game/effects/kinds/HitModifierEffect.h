#pragma once

#include "game/characters/hits/HitInfo.h"
#include "game/characters/hits/HitResult.h"
#include "game/effects/GenericEffect.h"
#include "game/effects/kinds/EffectLists.h"
#include "game/effects/tags/MatchingEffectTags.h"
#include "game/ui/fx/CameraShakeFX.h"

namespace game {

class UIHitPopup;

/// Changes the next hit that its target takes, and applies effects around that hit. Carried by an attack, that is the
/// attack's own hit: a backstab, a chance to stun, a finishing blow.
class HitModifierEffect : public GenericEffect {
public:
    static void Describe(engine::Type<HitModifierEffect>& type);
    void Validate(engine::Reader& reader) const override;

    float TriggerRate() const { return _triggerRate; }
    void SetTriggerRate(float rate) { _triggerRate = engine::Clamp01(rate); }

    bool BeforeHit() const override { return true; }
    bool IsInstant() const override { return true; }
    float GetActualIntensity(GameCharacter&, GameCharacter*, int, float) override { return 1; }
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;

private:
    void OnPreHit(GameCharacter& carrier, HitInfo& hit, engine::Vec3 damagePosition, GameCharacter* source);
    void OnPostHit(GameCharacter& carrier, const HitResult& result, engine::Vec3 damagePosition, GameCharacter* source);
    void DropHandlers(GameCharacter& carrier);

    bool Triggers(const GameCharacter& carrier, engine::Vec3 damagePosition, unsigned handlerCount) const;
    void Modify(HitInfo& hit) const;
    void ShowPopup(GameCharacter& carrier, engine::Vec3 damagePosition) const;

    float _triggerRate = 1;
    engine::Vec2 _requireHPRange{0, 1};
    bool _requireFrontAttack = false;
    bool _requireBackAttack = false;
    bool _requireKill = false;
    /// Known only after the hit, so it holds back only the effects that come after it.
    bool _requireCritical = false;
    bool _requireTargetFatigue = false;
    bool _ignoreBoss = false;
    MatchingEffectTags _requiredEffectTags;
    MatchingEffectTags _forbiddenEffectTags;

    int _modifierHitValueAdd = 0;
    float _modifierHitValueMult = 1;
    int _modifierCriticalHitValueAdd = 0;
    float _modifierCriticalHitValueMult = 1;
    float _modifierCriticalRateAdd = 0;
    bool _useHitElement = false;
    HitElement _modifierHitElement = HitElement::Melee;
    EffectList _sourceEffects;
    EffectList _targetEffects;
    MatchingEffectTags _removedEffectTags;

    bool _displayDefaultPopup = true;
    engine::Ref<UIHitPopup> _customPopup;
    std::string _customPopupText;
    int _customPopupFontSize = 40;
    CameraShakeFX _cameraShakeFX;

    /// They seed the chance roll, so that both handlers of one hit roll alike.
    unsigned _preHitCount = 0;
    unsigned _postHitCount = 0;
};

}  // namespace game
