/*
 * Presents one character: it turns and lifts the model and drives the health bar, threat mark,
 * barrier bubble, cast effect and fatigue visual. `OnCreate` finds the character and subscribes to
 * its events, `OnEnable` builds the visuals once and resets the state of each activation, and
 * `OnAfterFrame` then follows the character. The event handlers record what changed or update a
 * visual at once, while gradual movement is left to the frame update. Without a character the
 * component disables itself, because nearly everything here reads from it.
 */
#include "game/characters/presentation/GameCharacterFX.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/effects/visuals/HitFX.h"
#include "game/ui/GameUI.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ParticleSystemEmitter.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "game/ui/hud/UIHealthBar.h"
#include "game/ui/hud/UIThreatMeter.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr int PreloadedHitVisuals = 16;
/// Where the head is taken to be on a model without a head bone, as a share of its height.
constexpr float HeadHeightRatio = 0.66f;
constexpr float HeadMargin = 0.2f;
constexpr float PlayerTurnSmoothTime = 0.05f, TurnSmoothTime = 0.1f, AltitudeSmoothTime = 0.01f;
constexpr float FatigueInterval = 0.5f;
constexpr float FatigueBurstCount = 5;
constexpr std::size_t BarrierAnimatorCount = 2;

// Rank counts only for a team that is neither `Player` nor `Ally`, so an allied boss gets the ally
// bar.
UIHealthBar* HealthBarTemplate(const GameCharacterStats& stats) {
    const GameUI& ui = GameUI::Instance();
    if (stats.Team == GameCharacterTeam::Player) return ui.HealthBarPlayerPrefab();
    if (stats.Team == GameCharacterTeam::Ally) return ui.HealthBarAllySpecialPrefab();
    return stats.Rank == GameCharacterRank::Boss ? ui.HealthBarEnemyBossPrefab() : ui.HealthBarEnemySpecialPrefab();
}

// The radius becomes the scale, so 1.5 makes the visual one and a half times its designed size.
void PlaceAtFeet(Node& node, float radius) {
    node.SetLocalPosition({});
    node.SetLocalScale(Vec3(radius));
}

}  // namespace

void GameCharacterFX::Describe(Type<GameCharacterFX>& type) {
    using Self = GameCharacterFX;
    type.Field("_deathFXType", &Self::_deathFXType);
    type.Field("_shardsExplosion", &Self::_shardsExplosion);
    type.Field("_projectilePositionTransform", &Self::_projectilePositionTransform);
    type.Field("_headTransform", &Self::_headTransform);
    type.Field("_headTransformEulerCorrection", &Self::_headTransformEulerCorrection);
    type.Field("_headMaxAngle", &Self::_headMaxAngle).Between(0, 180);
    type.Field("_height", &Self::_height).Above(0);
    type.Field("_altitudeFlight", &Self::_altitudeFlight).AtLeast(0);
    // Has to stay above zero because `UpdateBarrierPosition` divides by it.
    type.Field("_fxRadius", &Self::_fxRadius).Above(0);
    type.Field("_uiRadius", &Self::_uiRadius).AtLeast(0);
    type.Field("_shadowDetectionColor", &Self::_shadowDetectionColor);
    type.Field("_seeThroughColorPlayer", &Self::_seeThroughColorPlayer);
    type.Field("_seeThroughColorEnemy", &Self::_seeThroughColorEnemy);
}

GameCharacterFX::GameCharacterFX()
    : _seeThroughColorPlayer(GetSeethroughColor(GameCharacterTeam::Player)),
      _seeThroughColorEnemy(GetSeethroughColor(GameCharacterTeam::Enemy)),
      _toonProperties(std::make_unique<PropertyBlock>()) {}

GameCharacterFX::~GameCharacterFX() = default;

// Adds the component to the character's own node when its children have none, so the answer is
// null only for a null character.
GameCharacterFX* GameCharacterFX::From(game::GameCharacter* character) {
    if (!character) return nullptr;
    GameCharacterFX* found = character->GetComponentInChildren<GameCharacterFX>(Search::All);
    return found ? found : &character->GetNode().AddComponent<GameCharacterFX>();
}

game::GameCharacter* GameCharacterFX::GameCharacter() const {
    // Looked up on first use, so the accessor does not depend on `OnCreate` having run. While no
    // character is found, each call searches again.
    if (_gameCharacter.IsEmpty()) _gameCharacter = GetComponentInParent<game::GameCharacter>();
    return _gameCharacter;
}

Node& GameCharacterFX::GameCharacterTransform() const {
    return GameCharacter()->GetNode();
}

void GameCharacterFX::OnCreate() {
    _animator = GetComponent<Animator>();
    _originalScale = GetNode().LocalScale();
    // A model that is shown by itself has nothing to present.
    if (!GameCharacter()) return SetEnabled(false);

    if (_gameCharacter->IsHostileToPlayer() && GameUI::Instance().ThreatMeterPrefab()) {
        _uiThreatMeter = Instantiate(*GameUI::Instance().ThreatMeterPrefab());
        _uiThreatMeter->SetCharacter(_gameCharacter);
    }
    // The subscriptions last from creation to destruction, not from enabling to disabling. Events
    // can therefore arrive while the node is inactive, which is why the state and stats handlers
    // check for that first.
    _gameCharacter->PostHit.Add(this, &GameCharacterFX::GameCharacterPostHit);
    _gameCharacter->PostKilled.Add(this, &GameCharacterFX::GameCharacterPostKilled);
    _gameCharacter->StateChanged.Add(this, &GameCharacterFX::GameCharacterStateChanged);
    _gameCharacter->StatsChanged.Add(this, &GameCharacterFX::GameCharacterStatsChanged);
}

void GameCharacterFX::OnEnable() {
    InitializeOnce();
    // Hiding or blinking may have been cut short by disabling. The counters tell whether that
    // happened, so they must be read before the next line clears them.
    if (_modifierInvisible > 0 || _modifierVisibilityBlink != 0) ShowEverything(true);
    _modifierInvisible = _modifierVisibilityBlink = 0;
    // Leftover velocities would make the first turn or climb continue a movement from before the
    // pause. A zero fatigue timer makes the first frame check at once.
    _smoothRotationVelocity = _smoothAltitudeVelocity = _fatigueFXUpdateTimeLeft = 0;
    _previousBP = _gameCharacter->BP();
    if (_castParticleSystemEmitter) _castParticleSystemEmitter->SetEnabled(false);
    _targetAlphaOverride.reset();
    _previousIsSeenByPlayer = _gameCharacter->IsSeenByPlayer();
    ResetColors();
    UpdateBarrierVisibility();
}

void GameCharacterFX::OnDisable() {
    SetThreatState(ThreatState::Safe);
    GetNode().SetLocalScale(_originalScale);
    _modifierAltitude = 0;
}

void GameCharacterFX::OnDestroy() {
    // The character may be destroyed before its presentation, in which case there is nothing left
    // to unsubscribe from.
    if (_gameCharacter) {
        _gameCharacter->PostHit.RemoveAll(this);
        _gameCharacter->PostKilled.RemoveAll(this);
        _gameCharacter->StateChanged.RemoveAll(this);
        _gameCharacter->StatsChanged.RemoveAll(this);
    }
    // The mark and the bar are created without a parent here, so they are destroyed explicitly.
    if (_uiThreatMeter) _uiThreatMeter->GetNode().Destroy();
    if (_uiHealthBar) _uiHealthBar->GetNode().Destroy();
}

void GameCharacterFX::InitializeOnce() {
    // `OnEnable` runs on every activation; the flag keeps the visuals from being built a second
    // time.
    if (std::exchange(_isInitialized, true)) return;
    InitializeMaterials();
    InitializeHealthBar();

    const GameFX& shared = GameFX::Instance();
    const auto preload = [](HitFX* visual) {
        if (visual) toolkit::Pool::Instance().Preload(*visual, PreloadedHitVisuals, false, PreloadedHitVisuals);
    };
    if (_gameCharacter->Stats().BlockRange != BlockRange::None) preload(shared.Block());
    preload(shared.Fatigue());
    if (_gameCharacter->BP() > 0) CreateBarrier();

    // If the model has a node of its own, the visuals become its siblings, so the height offset
    // that `SetAltitudeOffset` gives the model does not lift them off the ground. If the component
    // sits on the character's node, they become its children.
    const Placement beside{.Parent = &GetNode() == &GameCharacterTransform() ? &GetNode() : GetNode().Parent()};
    if (!Quality::Shadows && !_toonRenderers.empty() && shared.BlobShadow()) {
        _blobShadow = shared.BlobShadow()->Instantiate(beside);
        _blobShadow->SetLocalRotation({});
        PlaceAtFeet(*_blobShadow, _fxRadius);
    }
    if (ParticleSystemEmitter* cast = _gameCharacter->IsHostileToPlayer() ? shared.CastEnemy() : shared.CastAlly()) {
        _castParticleSystemEmitter = Instantiate(*cast, beside);
        PlaceAtFeet(_castParticleSystemEmitter->GetNode(), _fxRadius);
    }
}

void GameCharacterFX::InitializeHealthBar() {
    const GameCharacterStats& stats = _gameCharacter->Stats();
    // Can be called again after a change of team, which replaces the bar. A change of rank alone
    // keeps the existing one.
    if (_uiHealthBar && _uiHealthBarType == stats.Team) return;
    if (_uiHealthBar) {
        // The old bar lets go of the character before it is destroyed, and the field is emptied so
        // that it stays null if the new team has no template.
        _uiHealthBar->SetCharacter(nullptr);
        std::exchange(_uiHealthBar, nullptr)->GetNode().Destroy();
    }
    if (UIHealthBar* design = HealthBarTemplate(stats)) {
        _uiHealthBar = Instantiate(*design);
        _uiHealthBar->SetCharacter(_gameCharacter);
        _uiHealthBarType = stats.Team;
    }
}

void GameCharacterFX::OnAfterFrame() {
    UpdateColors();
    UpdateTurning();
    UpdateAltitude();
    UpdateBarrierPosition();
    // The exchange stores the new value and hands back the old one, so the barrier's animators are
    // touched here only when visibility changes.
    if (const bool seen = _gameCharacter->IsSeenByPlayer(); seen != std::exchange(_previousIsSeenByPlayer, seen)) {
        UpdateBarrierVisibility();
    }
    if (_castParticleSystemEmitter) _castParticleSystemEmitter->SetEnabled(_gameCharacter->IsCasting());
    UpdateFatigue();
    UpdateBlink();
}

void GameCharacterFX::GameCharacterStateChanged() {
    // Only death matters here. `UpdateFatigue` skips dead characters, so a running fatigue visual
    // has to be stopped now.
    if (!GetNode().IsActiveInHierarchy() || _gameCharacter->IsAlive()) return;
    _highlighting = 0;
    StopFatigue();
}

void GameCharacterFX::GameCharacterStatsChanged() {
    if (!GetNode().IsActiveInHierarchy()) return;
    // The new stats may start or end flying. `UpdateAltitude` clears this flag itself once the
    // weight has reached its goal.
    _isUpdatingFlightWeight = true;
    _previousBP = _gameCharacter->BP();
    UpdateBarrierVisibility();
}

void GameCharacterFX::ResetFX() {
    SetIsSelected(false);
    _highlighting = 0;
    SetInvisible(false);
    _materialOverrides.clear();
}

// Places.

Vec3 GameCharacterFX::Center() const {
    return GameCharacter()->PositionCenter() + Up * CenterHeight();
}

Vec3 GameCharacterFX::HeadPosition() const {
    if (_headTransform) return _headTransform->Position();
    return GetNode().Position() + Up * (ActualAltitude() + HeadHeightRatio * _height);
}

Vec3 GameCharacterFX::GetPosition(FXPosition position) const {
    if (position == FXPosition::Head && _headTransform) return HeadPosition() + Up * HeadMargin;
    return GameCharacter()->PositionCenter() + Up * GetHeight(position);
}

float GameCharacterFX::GetHeight(FXPosition position) const {
    if (position == FXPosition::Head && _headTransform) return HeadPosition().y + HeadMargin;
    // `Top` shares the default case with `Head` on a model without a head bone, so both give the
    // top of the model.
    switch (position) {
        case FXPosition::Center: return CenterHeight();
        case FXPosition::Bottom: return ActualAltitude();
        case FXPosition::Ground: return 0;
        default: return ActualAltitude() + _height;
    }
}

// Turning and flying.

void GameCharacterFX::UpdateTurning() {
    Node& root = GameCharacterTransform();
    const float target = YawOf(_gameCharacter->Direction());
    // Expresses the current yaw relative to the target by the shortest way round. Facing 350 with
    // a target of 10 gives a difference of 20 and a current yaw of -10, so the model turns 20
    // degrees through zero instead of 340 back.
    const float current = target - DeltaAngle(YawOf(root.Forward()), target);
    const bool isPlayer = game::GameCharacter::IsPlayer(_gameCharacter);
    const float yaw = SmoothDamp(current, target, _smoothRotationVelocity,
                                 isPlayer ? PlayerTurnSmoothTime : TurnSmoothTime, Infinity, Time::Delta());
    root.SetRotation(Euler(0, yaw, 0));
}

void GameCharacterFX::SetModifierFlight(int count) {
    // Setting the same count again does not restart the update. Any count above zero counts as
    // flying, whatever the stats say.
    if (std::exchange(_modifierFlight, count) != count) _isUpdatingFlightWeight = true;
}

void GameCharacterFX::UpdateAltitude() {
    if (_isUpdatingFlightWeight) {
        const float goal = _gameCharacter->Stats().IsFlying() || _modifierFlight > 0 ? 1 : 0;
        // A full change from 0 to 1 takes `FlightAnimationDuration`. `MoveTowards` ends exactly on
        // the goal, so the comparison below can be exact.
        _flightWeight = MoveTowards(_flightWeight, goal, Time::Delta() / FlightAnimationDuration);
        _isUpdatingFlightWeight = _flightWeight != goal;
    }
    // A dead character sinks to the ground even if its flight weight is still 1.
    const float target = _gameCharacter->IsAlive() ? ActualAltitude() : 0;
    SetAltitudeOffset(SmoothDamp(_currentAltitudeOffset, target, _smoothAltitudeVelocity, AltitudeSmoothTime, Infinity,
                                 Time::Delta()));
}

void GameCharacterFX::ForceUpdateAltitude() {
    // Without this, the next smoothed update would carry on with the speed from before the jump.
    _smoothAltitudeVelocity = 0;
    SetAltitudeOffset(_modifierAltitude);
}

void GameCharacterFX::SetAltitudeOffset(float height) {
    _currentAltitudeOffset = height;
    const Vec3 position = GetNode().LocalPosition();
    if (position.y != height) GetNode().SetLocalPosition({position.x, height, position.z});
}

// The barrier bubble.

void GameCharacterFX::CreateBarrier() {
    toolkit::PoolItem* design = GameFX::Instance().BarrierFieldPrefab();
    // The transform stays null without a prefab, so `UpdateBarrierPosition` does nothing and
    // `UpdateBarrierVisibility` tries again at its next call with barrier points.
    if (!design) return;
    // Attached to the character's node, so a separate model node does not carry the bubble as it
    // rises; `UpdateBarrierPosition` sets its height.
    _barrierFXTransform = toolkit::Pool::Instance().Spawn(*design, &GameCharacterTransform(), false).GetNode();
    PlaceAtFeet(*_barrierFXTransform, _fxRadius);
    const std::vector<Animator*> animators = _barrierFXTransform->GetComponentsInChildren<Animator>(Search::All);
    _barrierFXAnimators.assign(animators.begin(), animators.end());
    // The order found in the prefab matters: `UpdateBarrierPosition` moves the second animator
    // separately, and further ones are not driven.
    if (_barrierFXAnimators.size() > BarrierAnimatorCount) _barrierFXAnimators.resize(BarrierAnimatorCount);
}

void GameCharacterFX::UpdateBarrierPosition() {
    if (!_barrierFXTransform) return;
    _barrierFXTransform->SetLocalPosition(Up * CenterHeight());
    // The second animator is the bubble's shadow, which stays on the ground.
    const float drop = CenterHeight() / _fxRadius;
    // The bubble is scaled by `_fxRadius`, so the drop is in its local units: a centre height of
    // 1.5 with a radius of 0.5 gives 3, which is 1.5 in the world.
    if (_barrierFXAnimators.size() > 1) _barrierFXAnimators[1]->GetNode().SetLocalPosition({0, -drop, drop});
}

void GameCharacterFX::UpdateBarrierVisibility() {
    const bool activated = _gameCharacter->BP() > 0;
    // Barrier points may be gained long after initialization, so the bubble is created on first
    // need and kept afterwards.
    if (activated && !_barrierFXTransform) CreateBarrier();
    const bool seen = _barrierFXTransform && _gameCharacter->IsSeenByPlayer();
    for (Animator* animator : _barrierFXAnimators) {
        if (!animator) continue;
        animator->SetBool(AnimatorHash::Visible, seen);
        animator->SetBool(AnimatorHash::Activated, activated);
        // A hit trigger that is still pending would otherwise play when the bubble next appears.
        if (!activated || !seen) animator->ResetTrigger(AnimatorHash::Hit);
    }
}

// Fatigue.

void GameCharacterFX::UpdateFatigue() {
    // The timer runs only while the character is alive, because the first condition skips the
    // subtraction.
    if (!_gameCharacter->IsAlive() || (_fatigueFXUpdateTimeLeft -= Time::Delta()) > 0) return;
    // Adding the interval instead of assigning it keeps the rhythm even: a timer at -0.03
    // continues at 0.47.
    _fatigueFXUpdateTimeLeft += FatigueInterval;
    if (!_gameCharacter->IsFatigued()) return StopFatigue();

    if (!_fatigueFX && GameFX::Instance().Fatigue()) {
        _fatigueFX = toolkit::Pool::Instance().Spawn(*GameFX::Instance().Fatigue());
        _fatigueFX->StartFX(*_gameCharacter, nullptr);
    }
    if (ParticleSystem* particles = _fatigueFX ? _fatigueFX->GetComponent<ParticleSystem>() : nullptr) {
        // The system is stopped and cleared before its settings change, so each interval plays one
        // fresh burst of 5 particles.
        particles->Stop(ParticleSystem::Reach::WithChildren, ParticleSystem::StopType::StopEmittingAndClear);
        particles->Duration = FatigueInterval;
        particles->Bursts.assign(1, {.Count = FatigueBurstCount});
        particles->Play();
    }
}

void GameCharacterFX::StopFatigue() {
    // The field is emptied first, so stopping twice does nothing and the next fatigue spawns a new
    // visual.
    if (HitFX* visual = std::exchange(_fatigueFX, nullptr)) visual->StopFX();
}

// The bar and the threat mark.

bool GameCharacterFX::IsSelected() const {
    // The bar itself holds the selection, so a character without one never counts as selected and
    // `SetIsSelected` has no effect on it.
    return _uiHealthBar && _uiHealthBar->IsSelected();
}

void GameCharacterFX::SetIsSelected(bool selected) {
    if (_uiHealthBar) _uiHealthBar->SetIsSelected(selected);
}

int GameCharacterFX::ModifierThreatControl() const {
    // Characters that are not hostile to the player get no threat meter. The getters then answer
    // neutral values and the setters do nothing.
    return _uiThreatMeter ? _uiThreatMeter->ModifierControl() : 0;
}

void GameCharacterFX::SetModifierThreatControl(int count) {
    if (_uiThreatMeter) _uiThreatMeter->SetModifierControl(count);
}

ThreatState GameCharacterFX::ThreatState() const {
    return _uiThreatMeter ? _uiThreatMeter->State() : ThreatState::Safe;
}

void GameCharacterFX::SetThreatState(game::ThreatState state) {
    if (!_uiThreatMeter || _uiThreatMeter->State() == state) return;
    // A dead character is set to `Safe` whatever state was asked for, so a late request cannot
    // bring its mark back.
    _uiThreatMeter->SetState(_gameCharacter->IsAlive() ? state : ThreatState::Safe);
}

float GameCharacterFX::ThreatValue() const {
    return _uiThreatMeter ? _uiThreatMeter->Value() : 0;
}

void GameCharacterFX::SetThreatValue(float value) {
    if (_uiThreatMeter) _uiThreatMeter->SetValue(value);
}

}  // namespace game
