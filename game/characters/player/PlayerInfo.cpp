/*
 * Runs the player's knock-out and revive, hands the charge power to the dash's projectile, counts
 * down to heal drops, and answers hits and level changes with shakes, sounds and visuals.
 * OnStatsChanged either spends an extra life or starts KnockOut, which pauses the run and raises
 * KO; Revive then undoes those steps through StandUp and subscribes OnStatsChanged again. The
 * charge setters store a value and pass the total on through PushCharge, which needs the
 * projectile that OnStart finds. The event handlers do nothing on a character that is not the
 * player.
 */
#include "game/characters/player/PlayerInfo.h"

#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/Effect.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/kinds/StatsEffect.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameStage.h"
#include "game/ui/GameUI.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/hud/UIHitPopup.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "toolkit/audio/Audio.h"
#include "toolkit/extensions/Lists.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

constexpr float KnockOutDuration = 2;
/// A revive takes two of these: one lying down, one standing safe.
constexpr float ReviveBeat = 0.5f;
constexpr float StartBonusDelay = 1;

/// Kills between two heal drops, and until the next try when the player needed none. The upper ends are excluded.
constexpr std::pair HealDropKills{15, 30};
constexpr std::pair HealDropRetryKills{1, 5};

/// Shares of the maximum hit points above which a hit shakes the camera, and for how long.
constexpr float HeavyHurt = 0.33f, HeavyHurtShake = 0.15f;
constexpr float LightHurt = 0.1f, LightHurtShake = 0.075f;

constexpr float LevelUpHeal = 0.1f;
constexpr float LevelUpFontSize = 50;
constexpr float LevelUpTextSpeed = 0.8f;
constexpr float LevelUpFlashDuration = 1;

int Draw(std::pair<int, int> range) {
    return Random().Range(range.first, range.second);
}

}  // namespace

void PlayerInfo::Describe(Type<PlayerInfo>& type) {
    type.Requires<game::GameCharacter>();
    type.Field("_koEffect", &PlayerInfo::_koEffect).Required();
    type.Field("_koReviveInvulnerabilityEffect", &PlayerInfo::_koReviveInvulnerabilityEffect).Required();
    type.Field("_healingAuraFX", &PlayerInfo::_healingAuraFX);
    type.Field("_levelUpFX", &PlayerInfo::_levelUpFX);
    type.Field("_heavyHurtAudioClips", &PlayerInfo::_heavyHurtAudioClips);
    type.Field("_lightHurtAudioClips", &PlayerInfo::_lightHurtAudioClips);
    type.Field("_fatigueRecoveredAudioClip", &PlayerInfo::_fatigueRecoveredAudioClip);
    type.Field("_revivedAudioClip", &PlayerInfo::_revivedAudioClip);
    type.Field("HealOnLevelChange", &PlayerInfo::HealOnLevelChange);
    type.Field("StartBonus", &PlayerInfo::StartBonus);
    type.Field("ExtraLives", &PlayerInfo::ExtraLives).AtLeast(0);
    type.Field("_chargePower", &PlayerInfo::_chargePower);
}

void PlayerInfo::Validate(Reader& reader) const {
    // Each of these would go wrong only in play, and without a word.
    const auto* knockOut = dynamic_cast<const StatsEffect*>(_koEffect.Get());
    // Stays null when the effect is missing or of another kind, and the test below reports that as
    // the same error.
    const StatsModifiers* held = knockOut ? &knockOut->StatsModifiers() : nullptr;
    if (!held || knockOut->Duration() != Infinity || !held->Immortality || !held->Invulnerability || !held->Disable) {
        reader.Error(
            "_koEffect must be an endless StatsEffect with Immortality, Invulnerability and Disable, or the "
            "fallen player dies, is hit or walks");
    }
    if (GetComponent<PlayerInput>()) reader.Error("leave PlayerInput out: the player adds it as the run starts");

    const auto* character = GetComponent<game::GameCharacter>();
    const auto& actions = character->Stats().Actions;
    const auto* dash = actions.empty() ? nullptr : dynamic_cast<const GameCharacterAction*>(actions.front().Get());
    if (!dash || !dash->HasAnyUsages(ActionUsage::Dash)) {
        return reader.Error("the dash must come first in Actions: its projectile takes the charge power");
    }
    if (dash->LineOfSightConstraint() != ActionLineOfSightConstraint::None) {
        reader.Error("give the dash the _lineOfSightConstraint None, or a dash at a wall never starts");
    }
    // The same search as in OnStart, so the projectile checked here is the one that receives the
    // power in play.
    const auto* charge = dash->GetComponentInChildren<ProjectileBase>(Search::All);
    const auto* ability = dynamic_cast<const AbilityAction*>(dash);
    const auto isFired = [&](const AbilityAction::ProjectileSpawn& spawn) {
        return std::ranges::any_of(spawn.ProjectileGroups(),
                                   [&](const auto& group) { return group->Projectile == charge; });
    };
    if (!charge || !ability || std::ranges::none_of(ability->Spawns(), isFired)) {
        reader.Error("the dash's first projectile child takes the charge power: make it the one that the dash fires");
    }
}

PlayerInfo* PlayerInfo::From(game::GameCharacter* character) {
    if (!character) return nullptr;
    PlayerInfo* found = character->GetComponentInChildren<PlayerInfo>();
    // The search covers the children too, but a new component goes on the character's own node.
    return found ? found : &character->GetNode().AddComponent<PlayerInfo>();
}

GameCharacter& PlayerInfo::GameCharacter() const {
    return *GetComponent<game::GameCharacter>();
}

GameCharacterFX& PlayerInfo::GameCharacterFX() const {
    return *game::GameCharacterFX::From(&GameCharacter());
}

bool PlayerInfo::IsThePlayer() const {
    return game::GameCharacter::IsPlayer(&GameCharacter());
}

float PlayerInfo::DPS() const {
    const game::GameCharacter* character = GetComponent<game::GameCharacter>();
    return character && character->AttackAction ? character->AttackAction->GetDPS(character->Stats()) : 0;
}

void PlayerInfo::OnCreate() {
    GameCharacter().StatsChanged.Add(this, &PlayerInfo::OnStatsChanged);
    GameCharacter().PostHit.Add(this, &PlayerInfo::OnPostHit);
    _audioSource = GetComponentInChildren<AudioSource>();
    ListenToRun();
}

void PlayerInfo::OnStart() {
    // The player is made in the menu, when there is no run to listen to yet.
    ListenToRun();

    const auto& actions = GameCharacter().Stats().Actions;
    // Only the first action is looked at, which is why Validate insists that the dash comes first.
    if (!actions.empty()) _chargeProjectile = actions.front()->GetComponentInChildren<ProjectileBase>(Search::All);
    // Charge values set before this point reached no projectile, because PushCharge returns while
    // there is none. This call catches up.
    PushCharge();
    if (StartBonus && IsThePlayer()) StartRoutine(OfferStartBonus());
}

void PlayerInfo::OnDestroy() {
    // The events hold handlers bound to this object, so they must be removed with it. The
    // character and the run are each checked first, since either may be gone by now.
    if (game::GameCharacter* character = GetComponent<game::GameCharacter>()) {
        character->StatsChanged.RemoveAll(this);
        character->PostHit.RemoveAll(this);
    }
    if (Game::HasInstance()) Game::Instance().PlayerLevelChanged.RemoveAll(this);
}

void PlayerInfo::ListenToRun() {
    if (!Game::HasInstance()) return;
    // Both OnCreate and OnStart come through here. Removing first keeps a single subscription,
    // without which one level change would heal and flash twice.
    Game::Instance().PlayerLevelChanged.RemoveAll(this);
    Game::Instance().PlayerLevelChanged.Add(this, &PlayerInfo::OnPlayerLevelChanged);
}

Routine PlayerInfo::OfferStartBonus() {
    // The order matters: the player must exist, then a stage that is past its warm-up, and only
    // then does the delay begin to count.
    const Ref<Game> game = Game::Instance();
    while (!game->Player()) co_await NextFrame();
    while (!game->Stage() || game->Stage()->IsWarmUp()) co_await NextFrame();
    co_await Seconds(StartBonusDelay);
    if (UIGameBonusScreen* screen = GameUI::Instance().BonusScreen()) screen->ShowLevelUpBonus();
}

void PlayerInfo::SetChargePower(int power) {
    _chargePower = power;
    PushCharge();
}

void PlayerInfo::SetModifierChargePowerAdd(int add) {
    _modifierChargePowerAdd = add;
    PushCharge();
}

void PlayerInfo::SetModifierChargePowerMult(float mult) {
    _modifierChargePowerMult = mult;
    PushCharge();
}

int PlayerInfo::ActualChargePower() const {
    const auto power = static_cast<float>(_chargePower + _modifierChargePowerAdd);
    // A base of 80 with 20 added and a multiplier of 1.5 gives 150. A negative multiplier counts
    // as 0, and the result is at least 1, so the charge keeps some power whatever the modifiers
    // are.
    return std::max(ToInt(std::max(_modifierChargePowerMult, 0.f) * power), 1);
}

void PlayerInfo::PushCharge() {
    if (!_chargeProjectile) return;
    // The total is worked out once and captured by value, so every projectile that the update
    // reaches gets the same number.
    Pool::Instance().ApplyUpdate(*_chargeProjectile, [power = ActualChargePower()](ProjectileBase& projectile) {
        for (const auto& areaHit : projectile.CharacterAreaHits()) areaHit->SetHitValueBase(power);
    });
}

bool PlayerInfo::TryToGetHealItem() {
    // The countdown starts at 0, so the first kill draws it. A draw of 15 answers false for 14
    // kills, and the 15th goes on to the hit point check. After a drop the counter is back at 0,
    // and the next kill draws again.
    if (_nextHealItemDrop <= 0) _nextHealItemDrop = Draw(HealDropKills);
    if (--_nextHealItemDrop > 0) return false;
    if (GameCharacter().HP() != GameCharacter().Stats().MaxHP()) return true;
    // Without this short redraw the counter would stay at 0, and the next kill would start a full
    // countdown. A draw of 1 lets the very next kill try again.
    _nextHealItemDrop = Draw(HealDropRetryKills);
    return false;
}

void PlayerInfo::Heal(float ratio) {
    // A ratio of 0.1 on a maximum of 200 asks for 20 points. They are applied as a RegenHP hit,
    // not written to the hit points directly.
    const int amount = ToInt(static_cast<float>(GameCharacter().Stats().ActualMaxHP()) * ratio);
    GameCharacter().ApplyHit(amount, 0, HitElement::RegenHP, 0, nullptr, true);
}

void PlayerInfo::ResetStats() {
    GameCharacterStats& stats = GameCharacter().Stats();
    stats.PSF = 1;
    stats.MaxHPBase = stats.MaxBPBase = 0;
    stats.MaxSPBase = 1;
    stats.SPRecoveryBase = 0.5f;
    stats.AttackPowerBase = 0;
    stats.CriticalHitBonus = stats.CriticalHitRate = 0;
    stats.AttackRange = 0;
    stats.AttackAngularRange = 360;
    stats.AttackAnimationDuration = stats.AttackDelay = 0;
    stats.ImpactRate = stats.ToughnessRate = 1;
    stats.CastSpeed = 1;
    stats.AttackElement = HitElement::Ranged;
    stats.BlockRange = BlockRange::None;
    stats.DodgeRate = 0;
    stats.MovementSpeed = 6.5f;
    stats.TurnSpeed = 3000;
    stats.Radius = 0.3f;
    stats.MeleeResistance = stats.RangedResistance = stats.MagicResistance = 0;
    stats.ResetModifiers();

    HealOnLevelChange = false;
    ExtraLives = 0;
    _chargePower = 0;
    _modifierChargePowerAdd = 0;
    // The setter comes last on purpose: its PushCharge sees all three charge values already reset.
    // They multiply out to 0, so the projectile gets the minimum of 1.
    SetModifierChargePowerMult(1);
}

void PlayerInfo::OnStatsChanged() {
    if (!IsThePlayer()) return;
    game::GameCharacter& player = GameCharacter();
    // The exchange stores the new state and yields the old one, so the clip plays only on the
    // change from fatigued to recovered.
    if (std::exchange(_isFatigued, player.IsFatigued()) && !_isFatigued) {
        toolkit::Audio::Instance().PlayOneShot(GameData::Instance().UISFXMixerGroup(), _fatigueRecoveredAudioClip);
    }
    if (!player.ShouldBeDead() || _isKnockedOut) return;

    if (ExtraLives > 0) {
        // The life is spent before the hit points are touched, so a stats notification raised by
        // the restoring would already see the lower count.
        --ExtraLives;
        RestoreHitPoints();
        AddOwnEffect(*_koReviveInvulnerabilityEffect);
    } else {
        // Stats changes are ignored while the player is down, so none of them can start a second
        // knock-out. StandUp subscribes again.
        player.StatsChanged.Remove(this, &PlayerInfo::OnStatsChanged);
        StartRoutine(KnockOut());
    }
}

Routine PlayerInfo::KnockOut() {
    // Set ahead of the effect and the pause, so whatever they trigger already finds the player
    // knocked out.
    _isKnockedOut = true;
    SetStunned(true);
    // Its immortality is on the sheet before the death check of this same notification.
    AddOwnEffect(*_koEffect);
    Game::Instance().SetIsPaused(true);
    co_await Seconds(KnockOutDuration);
    KO.Raise(GameCharacter());
}

void PlayerInfo::Revive() {
    StartRoutine(StandUp());
}

Routine PlayerInfo::StandUp() {
    // Fatigue was not followed while the player was down. Clearing it keeps a recovery from that
    // time from sounding at the next stats change.
    _isFatigued = false;
    co_await Seconds(ReviveBeat);

    _isKnockedOut = false;
    SetStunned(false);
    RestoreHitPoints();
    // The knock-out effect carries the immortality, so it goes only after the hit points are back.
    // Removed earlier, it would leave a character without hit points open to death.
    GameCharacter().RemoveAllStackEffect(*_koEffect);
    co_await Seconds(ReviveBeat);

    // Protection is on before the run resumes, so no hit can land between the two.
    AddOwnEffect(*_koReviveInvulnerabilityEffect);
    Game::Instance().SetIsPaused(false);
    // Each call adds a handler, and KnockOut removed just one. A second revive for the same
    // knock-out would break that balance.
    GameCharacter().StatsChanged.Add(this, &PlayerInfo::OnStatsChanged);
}

void PlayerInfo::RestoreHitPoints() {
    GameCharacter().SetHP(GameCharacter().Stats().ActualMaxHP());
    ShowVisual(_healingAuraFX);
    PlayClip(_revivedAudioClip);
}

void PlayerInfo::OnPostHit(game::GameCharacter& character, const HitResult& result, Vec3, game::GameCharacter*) {
    if (!IsThePlayer()) return;
    // Of a maximum of 100, a hit of 40 is a share of 0.4 and heavy, one of 20 is light, and one of
    // exactly 10 gets no feedback.
    const float share = static_cast<float>(result.Damage()) / static_cast<float>(character.Stats().ActualMaxHP());
    // Written as a negation so that a share that is not a number, as from 0 damage on a maximum of
    // 0, is turned away too.
    if (!(share > LightHurt)) return;

    const bool isHeavy = share > HeavyHurt;
    GameCamera::Instance().Shake(isHeavy ? HeavyHurtShake : LightHurtShake);
    const auto& clips = isHeavy ? _heavyHurtAudioClips : _lightHurtAudioClips;
    if (!clips.empty()) PlayClip(toolkit::ArrayExtender::GetRandom(clips, DressingRandom()));
}

void PlayerInfo::OnPlayerLevelChanged() {
    if (!IsThePlayer()) return;
    if (HealOnLevelChange) Heal(LevelUpHeal);

    if (UIHitPopup* original = GameUI::Instance().HitPopupBluePrefab()) {
        UIHitPopup& popup = Pool::Instance().Spawn(*original);
        popup.SetText("LEVEL UP");
        popup.SetFontSize(LevelUpFontSize);
        popup.Display(GameCharacter(), Forward, UIHitPopup::IDSoft, LevelUpTextSpeed);
    }
    ShowVisual(_levelUpFX);
    // Any flash still running is cleared first, so that a recent hit does not mix with the
    // level-up flash.
    GameCharacterFX().ClearFlash();
    GameCharacterFX().Flash(GameFX::Instance().HeavyFlash(), Color::White, LevelUpFlashDuration);
}

void PlayerInfo::AddOwnEffect(Effect& effect) {
    GameCharacter().AddEffect(effect, &GameCharacter());
}

void PlayerInfo::SetStunned(bool stunned) {
    Animator* animator = CharacterAnimation::From(&GameCharacter())->Animator();
    // The animator is optional here: without one the knock-out still runs, just without the pose.
    if (animator) animator->SetBool(AnimatorHash::IsStunned, stunned);
}

void PlayerInfo::PlayClip(AudioClip* clip) {
    if (_audioSource) _audioSource->PlayOneShot(clip);
}

void PlayerInfo::ShowVisual(HitFX* visual) {
    if (visual) Pool::Instance().Spawn(*visual).StartFX(GameCharacter(), &GameCharacter());
}

}  // namespace game
