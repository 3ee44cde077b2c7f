/*
 * Plays what the player sees when the character is hit, healed or killed. A hit leads to a flash,
 * an animation or a barrier reaction, and then to a number popup. A death starts the routine Die,
 * which spaces out flashes, sparkles and shards by the death type and ends by unspawning the
 * character. The direction of the killing blow travels along as a yaw angle, with NaN for none.
 */
#include "game/characters/presentation/GameCharacterFX.h"

#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/effects/visuals/HitFX.h"
#include "game/ui/fx/CameraShakeFX.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "game/ui/hud/UIHitPopup.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

using toolkit::Pool;

namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1};
/// A heal of more than this share of the base hit points flashes.
constexpr float FlashedHealRatio = 0.05f;
/// A killing blow from nearer than this has no direction.
constexpr float MinExplosionDistance = 0.0025f;

constexpr CameraShakeFX CriticalHitShake{.Duration = 0.05f, .Magnitude = 0.25f, .Interval = 1};
constexpr CameraShakeFX LongDeathShake{.Duration = 2.25f, .Magnitude = 0.3f, .Interval = 0.2f};

// Up to the unspawning, a medium death takes 0.1 + 2 * 0.15 = 0.4 seconds and a long one 0.25 + 3
// * 0.5 + 0.5 = 2.25.
constexpr float ShortDeathTime = 0.05f;
constexpr float MediumDeathLead = 0.1f, MediumDeathBeat = 0.15f;
constexpr float LongDeathLead = 0.25f, LongDeathBeat = 0.5f;

}  // namespace

void GameCharacterFX::GameCharacterPostHit(game::GameCharacter& sender, const HitResult& hitResult, Vec3 damagePosition,
                                           game::GameCharacter* source) {
    if (IsDamage(hitResult.Element)) {
        // Any damage goes this way, even when blocked or missed; ShowDamage sorts those out.
        ShowDamage(hitResult, damagePosition, source);
    } else if (hitResult.Element == HitElement::RegenHP &&
               static_cast<float>(hitResult.Value) / static_cast<float>(sender.Stats().MaxHPBase) > FlashedHealRatio) {
        // The share is taken of the unscaled base: with a base of 100, a heal of 6 flashes and one
        // of 4 does not, whatever the power scale factor makes of the real maximum.
        Flash(GameFX::Instance().SoftFlash(), Green);
    }
    DisplayHitPopup(sender, hitResult, damagePosition, source);
}

void GameCharacterFX::ShowDamage(const HitResult& hitResult, Vec3 damagePosition, game::GameCharacter* source) {
    const GameFX& shared = GameFX::Instance();
    // Has to come before the early return below, which also covers blocked hits. The effect is
    // turned from the character's center towards the point of damage.
    if (hitResult.Detail == HitResultDetail::Blocked && shared.Block()) {
        HitFX& block = Pool::Instance().Spawn(*shared.Block());
        block.GetNode().SetLocalRotation(LookRotation(damagePosition - _gameCharacter->PositionCenter()));
        block.StartFX(*_gameCharacter, nullptr);
    }
    if (hitResult.BlockedOrMissed() || hitResult.Value < 1) return;

    // While the last recorded barrier points are above zero, the barrier reacts in place of the
    // body. Without a barrier, damage that has no source causes neither flash nor hit animation.
    if (_previousBP > 0) {
        for (Animator* animator : _barrierFXAnimators) animator->SetTrigger(AnimatorHash::Hit);
    } else if (source) {
        Flash(hitResult.IsCritical ? shared.HeavyFlash() : shared.FastFlash(),
              game::GameCharacter::IsPlayer(_gameCharacter) ? Red : Color::White);
        if (_animator) _animator->SetTrigger(AnimatorHash::Hit);
    }
    // Depends on who struck, not on the barrier, so a critical hit by the player shakes the camera
    // in both cases.
    if (hitResult.IsCritical && game::GameCharacter::IsPlayer(source)) CriticalHitShake.Play();
}

void GameCharacterFX::DisplayHitPopup(game::GameCharacter& target, const HitResult& hitResult, Vec3 damagePosition,
                                      game::GameCharacter* source) {
    // Anything that is not damage, such as a heal, counts for every character. Damage between two
    // others shows no number.
    const bool concernsPlayer =
        game::GameCharacter::IsPlayer(source) || game::GameCharacter::IsPlayer(&target) || !IsDamage(hitResult.Element);
    if (!hitResult.DisplayHit || !concernsPlayer || !target.IsSeenByPlayer()) return;
    // Damage without a source gives no useful direction, so the reverse of the target's facing
    // stands in.
    UIHitPopup::Display(target, source ? damagePosition - target.PositionCenter() : -target.Direction(), hitResult);
}

// A type set on the model wins, then the rank of boss, then the size. Large and huge characters
// share the long death.
DeathFXType GameCharacterFX::ActualDeathFXType() const {
    if (_deathFXType != DeathFXType::Automatic) return _deathFXType;
    const GameCharacterStats& stats = GameCharacter()->Stats();
    if (stats.Rank == GameCharacterRank::Boss) return DeathFXType::Long;
    switch (stats.AgentRadiusType()) {
        case GameCharacterSize::Small: return DeathFXType::Short;
        case GameCharacterSize::Medium: return DeathFXType::Medium;
        default: return DeathFXType::Long;
    }
}

void GameCharacterFX::GameCharacterPostKilled(game::GameCharacter& sender, Vec3 damagePosition, game::GameCharacter*) {
    // Points from the damage to the center, flattened to the ground plane. A blow from straight
    // above therefore has length zero and counts as having no direction.
    const Vec3 blow = (sender.PositionCenter() - damagePosition) * Vec3(1, 0, 1);
    StartRoutine(Die(Length(blow) > MinExplosionDistance ? YawOf(blow) : NaN));
}

Routine GameCharacterFX::Die(float explosionAngle) {
    const GameFX& shared = GameFX::Instance();
    switch (ActualDeathFXType()) {
        case DeathFXType::Instant:
            SpawnSparkle();
            SpawnShards(explosionAngle);
            // Even an instant death lasts until the next frame, so the shards start before the
            // character is unspawned.
            co_await NextFrame();
            break;
        case DeathFXType::Short:
            SpawnSparkle();
            Flash(shared.ExplodeFlash(), Color::White);
            co_await Seconds(ShortDeathTime);
            SpawnShards(explosionAngle);
            break;
        case DeathFXType::Medium:
            Flash(shared.ExplodeShortFlash(), Color::White);
            co_await Seconds(MediumDeathLead);
            co_await Sparkle(2, MediumDeathBeat);
            SpawnShards(explosionAngle);
            break;
        // Takes Long. ActualDeathFXType has already resolved Automatic, so that value does not
        // arrive here.
        default:
            Flash(shared.ExplodeLongFlash(), Color::White);
            co_await Seconds(LongDeathLead);
            LongDeathShake.Play();
            co_await Sparkle(3, LongDeathBeat);
            SpawnShards(explosionAngle);
            // Holds the scene for one more beat after the shards before the character goes.
            co_await Seconds(LongDeathBeat);
    }
    UnspawnCharacter();
}

// The pause follows the last sparkle too, so whatever the caller does next also comes one beat
// later.
Routine GameCharacterFX::Sparkle(int times, float pause) {
    for (int i = 0; i < times; ++i) {
        SpawnSparkle();
        co_await Seconds(pause);
    }
}

void GameCharacterFX::SpawnSparkle() {
    GameFX& shared = GameFX::Instance();
    if (HitFX* sparkles = shared.ExplodeSparklesPrefab()) {
        Pool::Instance().Spawn(*sparkles, &shared.GetNode()).StartFX(*_gameCharacter, nullptr);
    }
}

void GameCharacterFX::SpawnShards(float angle) {
    if (!_shardsExplosion) return;
    // An original character whose explosion is a live object plays that object itself. In every
    // other case one is taken from the pool, inactive until PlayExplosion is called.
    const bool usesOwn = _gameCharacter->IsOriginal() && !_shardsExplosion->GetNode().IsTemplate();
    ShardsExplosionFX& shards =
        usesOwn ? *_shardsExplosion : Pool::Instance().SpawnInactive(*_shardsExplosion, &GetNode(), true);
    const Vec3 direction = std::isnan(angle) ? -_gameCharacter->Direction() : DirectionOfYaw(angle);
    // Starts the explosion on the side the blow came from, so the shards have the body ahead of
    // them. For a blow along +x, a center at x = 3 and a radius of 0.5, it starts at x = 2.5.
    shards.PlayExplosion(_gameCharacter->PositionCenter() - direction * _fxRadius);
}

void GameCharacterFX::UnspawnCharacter() {
    _gameCharacter->Unspawn();
    // Comes after the unspawning, so the effects of the death are not undone while the character
    // is still in play.
    ResetFX();
}

}  // namespace game
