#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class Effect;
class GameCharacter;
class GameCharacterFX;
class HitFX;
class ProjectileBase;
struct HitResult;

/// What the run needs of the player beyond an ordinary character: knock-out and revive, the power of the dash's charge,
/// the countdown to the next heal drop, and the feedback of being hurt and of levelling up.
///
/// A summoned clone carries one too; it stays idle there, since the clone is not of team `Player`.
class PlayerInfo : public engine::Component {
public:
    static void Describe(engine::Type<PlayerInfo>& type);
    void Validate(engine::Reader& reader) const override;

    /// The character's own, added when it has none. Null for null.
    static PlayerInfo* From(game::GameCharacter* character);

    game::GameCharacter& GameCharacter() const;
    game::GameCharacterFX& GameCharacterFX() const;

    /// The menu's estimate of the weapon's damage a second; 0 without a weapon.
    float DPS() const;

    /// Every write reaches the charge projectile of the dash, and all its pooled copies.
    int ChargePower() const { return _chargePower; }
    void SetChargePower(int power);
    int ModifierChargePowerAdd() const { return _modifierChargePowerAdd; }
    void SetModifierChargePowerAdd(int add);
    float ModifierChargePowerMult() const { return _modifierChargePowerMult; }
    void SetModifierChargePowerMult(float mult);
    int ActualChargePower() const;

    /// Counts a kill, and answers whether it drops a heal item.
    bool TryToGetHealItem();
    /// Heals that fraction of the actual maximum.
    void Heal(float ratio);
    /// Stands the player up and resumes the run. Call it once after each `KO`, and never otherwise.
    void Revive();
    /// Returns the sheet to a player without gear or talents. Works on an inactive copy too.
    void ResetStats();

    /// From the fall until a revive has restored the hit points.
    bool IsKnockedOut() const { return _isKnockedOut; }

    /// Raised two seconds after the player went down with no extra life left. The run is paused by then.
    engine::Event<game::GameCharacter&> KO;

    bool HealOnLevelChange = false;
    /// The run opens with a level-up bonus choice.
    bool StartBonus = false;
    int ExtraLives = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsThePlayer() const;
    void ListenToRun();
    engine::Routine OfferStartBonus();
    void PushCharge();

    void OnStatsChanged();
    void OnPostHit(game::GameCharacter& character, const HitResult& result, engine::Vec3 position,
                   game::GameCharacter* source);
    void OnPlayerLevelChanged();

    engine::Routine KnockOut();
    engine::Routine StandUp();
    void RestoreHitPoints();
    void AddOwnEffect(Effect& effect);
    void SetStunned(bool stunned);
    void PlayClip(engine::AudioClip* clip);
    void ShowVisual(HitFX* visual);

    engine::Ref<Effect> _koEffect;
    engine::Ref<Effect> _koReviveInvulnerabilityEffect;
    engine::Ref<HitFX> _healingAuraFX;
    engine::Ref<HitFX> _levelUpFX;
    std::vector<engine::Ref<engine::AudioClip>> _heavyHurtAudioClips;
    std::vector<engine::Ref<engine::AudioClip>> _lightHurtAudioClips;
    engine::Ref<engine::AudioClip> _fatigueRecoveredAudioClip;
    engine::Ref<engine::AudioClip> _revivedAudioClip;
    int _chargePower = 80;

    int _modifierChargePowerAdd = 0;
    float _modifierChargePowerMult = 1;
    engine::Ref<ProjectileBase> _chargeProjectile;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isKnockedOut = false;
    bool _isFatigued = false;
    int _nextHealItemDrop = 0;
};

}  // namespace game
