#pragma once

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/GenericEffect.h"
#include "game/effects/tags/MatchingEffectTags.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

/// Most buffs and debuffs: a bundle of stat changes that is on the target while its conditions hold.
/// The bundle's flags are counted once however often the effect is applied; only its numbers follow the intensity.
class StatsEffect : public GenericEffect {
public:
    /// Flags: whom the range conditions count besides the player.
    enum class CharacterTeam { Ally = 2, Enemy = 4 };

    StatsEffect();
    ~StatsEffect() override;

    static void Describe(engine::Type<StatsEffect>& type);
    void Validate(engine::Reader& reader) const override;

    const game::StatsModifiers& StatsModifiers() const { return _statsModifiers; }

    bool BeforeHit() const override { return _beforeHit; }
    float Intensity() const override { return _intensity; }
    float MaxIntensity() const override { return _maxIntensity; }
    float Duration() const override { return _duration; }
    bool KeepsState() const override { return !_noConditionsRequired; }
    bool RemovesItself() const override;

    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    float GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    class State;

    void PutOn(GameCharacter& target, float intensity) const;
    void TakeOff(GameCharacter& target, float intensity) const;
    void Rescale(GameCharacter& target, float deltaIntensity) const;
    bool MeetsConditions(GameCharacter& target) const;
    int CountCharactersInRange(GameCharacter& target) const;

    float _intensity = 1;
    float _maxIntensity = engine::Infinity;
    bool _beforeHit = false;
    float _duration = 10;
    bool _canBeResisted = false;
    bool _removedWhenDamaged = false;
    bool _removedWhenDetected = false;
    bool _checkConditionsAfterAddingEffect = false;
    bool _notMeetingConditionsRemovesEffect = false;

    engine::Vec2 _hpRange{0, 1};
    bool _requireNotDetected = false;
    bool _requireFatigue = false;
    bool _requireActiveBarrier = false;
    bool _requireDestroyedBarrier = false;
    bool _requireCasting = false;
    bool _requireNotCasting = false;
    bool _requireMoving = false;
    bool _requireNotMoving = false;
    bool _characterInRange = false;
    bool _characterNotInRange = false;
    float _characterInRangeValue = 3;
    int _characterInRangeCount = 1;
    CharacterTeam _characterTeam{};
    /// Tested only when the effect is applied.
    MatchingEffectTags _requiredEffectTags;
    MatchingEffectTags _forbiddenEffectTags;
    /// How long the conditions must hold before the bundle returns after a pause.
    float _meetsConditionsWarmUp = 0;

    bool _useModifierIntensityFactor = false;
    game::StatsModifiers _statsModifiers;

    // What needs watching. The designer states it, and `Validate` checks it against the conditions.
    bool _noConditionsRequired = false;
    bool _noStatsConditionsRequired = false;
    bool _noAbilitiesConditionRequired = false;
    bool _usesCharacterRange = false;
    bool _requireActiveUpdate = false;

    toolkit::SimplePool<State> _statePool;
};

}  // namespace game
