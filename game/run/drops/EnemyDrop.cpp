/*
 * Runs a pooled drop from its burst to its payment. Initialize sizes the three particle systems
 * and activates the node, which makes OnEnable reset the clocks and the paid flags. After each
 * frame, Fly steers the particles to the player, heals on their own clock and loot once Collect
 * has started the other. The first arrival of a kind pays its whole total. CollectNow pays the
 * rest and returns the drop to the pool, and the paid flags keep it from paying anything twice.
 */
#include "game/run/drops/EnemyDrop.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameStage.h"
#include "game/ui/GameUI.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "toolkit/audio/Audio.h"

namespace game {

using namespace engine;

namespace {

constexpr float FallGravity = 3.6f;
/// Gold and items first slide north, then hold still. Both times count from the end of the collect delay.
constexpr float DriftSpeed = 15, DriftEnd = 0.15f, HoldEnd = 0.35f;
constexpr float Acceleration = 10;
constexpr float TargetHeight = 0.5f, SqrArrivalDistance = 0.1f;
constexpr float FadeWait = 0.5f;

constexpr Color GoldFlashColor{1, 0.922f, 0.016f, 1};
constexpr float GoldFlashDuration = 0.35f, GoldShakeDuration = 0.2f, GoldShakeMagnitude = 0.15f;

std::optional<int> DrawSeed() {
    return Random().Range(1, std::numeric_limits<int>::max());
}

/// The system is inactive with its drop, and starts anew with it.
void SetUp(ParticleSystem& system, int count, std::optional<int> seed) {
    system.GetNode().SetActive(count > 0);
    system.Bursts.front().Count = static_cast<float>(count);
    // Fly switches gravity and collisions off, so a drop that is used again needs both restored
    // here.
    system.Gravity = FallGravity;
    system.Collides = true;
    system.Seed = seed;
}

void PlayClip(AudioClip* clip) {
    toolkit::Audio::Instance().PlayOneShot(GameData::Instance().SFXMixerGroup(), clip);
}

}  // namespace

void EnemyDrop::Describe(Type<EnemyDrop>& type) {
    type.Field("_goldParticleSystem", &EnemyDrop::_goldParticleSystem).Required();
    type.Field("_healParticleSystem", &EnemyDrop::_healParticleSystem).Required();
    type.Field("_itemParticleSystem", &EnemyDrop::_itemParticleSystem).Required();
    type.Field("_itemCanvasTemplate", &EnemyDrop::_itemCanvasTemplate).Required();
    type.Field("_goldCollectedClip", &EnemyDrop::_goldCollectedClip);
    type.Field("_healCollectedClip", &EnemyDrop::_healCollectedClip);
    type.Field("_itemCollectedClip", &EnemyDrop::_itemCollectedClip);
}

// SetUp writes to the first burst only, and the flight treats particle positions as world
// positions, hence the two demands. Null systems are passed over, as Describe already marks them
// as required.
void EnemyDrop::Validate(Reader& reader) const {
    for (const ParticleSystem* system : {_goldParticleSystem, _healParticleSystem, _itemParticleSystem}) {
        if (!system || (system->Bursts.size() == 1 && system->Space == ParticleSystem::SpaceType::World)) continue;
        reader.Error("each particle system of a drop needs one burst, and the space \"World\"");
    }
}

void EnemyDrop::SetEmissionRadius(float radius, float angle) {
    _goldParticleSystem->Radius = radius;
    _goldParticleSystem->Angle = angle;
}

void EnemyDrop::OnCreate() {
    _itemCanvas.push_back(_itemCanvasTemplate);
    for (int i = 0; i < MaxDropCount; ++i) {
        _itemCanvas.push_back(Instantiate(*_itemCanvasTemplate, {.Parent = _itemCanvasTemplate->GetNode().Parent()}));
    }
}

void EnemyDrop::OnEnable() {
    _healCollectTime = Time::Now();
    // Until Collect is called, the elapsed time is minus infinity, which stays below any finite
    // delay. Heals count from now instead.
    _collectTime = Infinity;
    _isHealCollected = _isGoldCollected = _isItemCollected = false;
}

void EnemyDrop::OnDisable() {
    // The items are let go here, so they must be paid before the node is disabled.
    _dropItems.clear();
}

// The number of coins is for show; PayGold pays the full total. At a factor of 1, 24 gold show 12
// coins, 1 gold still shows one, and 200 gold stop at 64 instead of 100.
int EnemyDrop::CoinCount() const {
    const GameStage* stage = Game::Instance().Stage();
    const float coins = static_cast<float>(_goldTotal) / (GoldToParticleRatio * (stage ? stage->PSF() : 1));
    return _goldTotal > 0 ? std::clamp(ToInt(coins), 1, MaxParticleCount) : 0;
}

void EnemyDrop::Initialize() {
    SetUp(*_goldParticleSystem, CoinCount(), DrawSeed());
    SetUp(*_healParticleSystem, _healTotal, DrawSeed());
    SetUp(*_itemParticleSystem, static_cast<int>(_dropItems.size()), std::nullopt);
    // Comes after the setup, so that the systems start with their new counts and seeds.
    GetNode().SetActive(true);

    // Visits all canvases, not just those with an item, to switch off the ones that a fuller drop
    // used before.
    for (std::size_t i = 0; i < _itemCanvas.size(); ++i) {
        Node& canvas = _itemCanvas[i]->GetNode();
        canvas.SetActive(i < _dropItems.size());
        IDropItemThumbnail* thumbnail = i < _dropItems.size() ? _dropItems[i]->Thumbnail() : nullptr;
        if (!thumbnail) continue;
        canvas.SetPosition(GetNode().Position());
        thumbnail->SetupAsDrop();
        thumbnail->ThumbnailNode().SetParent(&canvas, false);
    }
}

void EnemyDrop::Collect() {
    if (GetNode().IsActiveSelf()) _collectTime = Time::Now();
}

void EnemyDrop::InstantCollect() {
    // Bound to the node, the routine cannot reach a later use of this drop.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(CollectAfterFade());
}

Routine EnemyDrop::CollectAfterFade() {
    co_await RealSeconds(FadeWait);
    CollectNow();
}

void EnemyDrop::CollectNow() {
    if (!GetNode().IsActiveSelf() || !Game::HasInstance()) return;
    PayGold();
    PayHeal();
    PayItems();
    Unspawn();
}

void EnemyDrop::OnAfterFrame() {
    MoveItemCanvases();
    if (Time::Now() - _healCollectTime >= _collectDelay && Fly(*_healParticleSystem, Kind::Heal)) PayHeal();
    if (Time::Now() - _collectTime < _collectDelay) return;

    // Read before the flight below, so the drop closes in the frame after its last coin and heal
    // have gone. Items are not counted: CollectNow pays those still on their way.
    const bool isSpent = _goldParticleSystem->ParticleCount() == 0 && _healParticleSystem->ParticleCount() == 0;
    if (Fly(*_goldParticleSystem, Kind::Loot)) PayGold();
    if (Fly(*_itemParticleSystem, Kind::Loot)) PayItems();
    if (isSpent) CollectNow();
}

void EnemyDrop::MoveItemCanvases() {
    const std::span<const Particle> particles = _itemParticleSystem->Particles();
    // Particle i carries item i. Either list can be the shorter one, for instance before the burst
    // has emitted.
    for (std::size_t i = 0; i < std::min(particles.size(), _dropItems.size()); ++i) {
        _itemCanvas[i]->GetNode().SetPosition(particles[i].Position);
    }
}

bool EnemyDrop::Fly(ParticleSystem& system, Kind kind) const {
    const GameCharacter* player = Game::HasInstance() ? Game::Instance().PlayerCharacter() : nullptr;
    if (!player || !system.GetNode().IsActiveSelf()) return false;
    if (system.ParticleCount() == 0) {
        system.GetNode().SetActive(false);
        return false;
    }
    system.Gravity = 0;
    system.Collides = false;

    const float time = Time::Now() - (kind == Kind::Heal ? _healCollectTime : _collectTime);
    const Vec3 target = player->PositionCenter() + Up * TargetHeight;
    const int before = system.ParticleCount();
    system.RemoveParticles([&](Particle& particle) {
        // The position is set by hand from here on, and leftover burst velocity would add to it.
        particle.Velocity = {};
        // With a delay of 0.9, loot drifts until 1.05, about 2.25 units in all, rests until 1.25
        // and then flies. Heals skip both phases.
        if (kind == Kind::Loot && time <= _collectDelay + HoldEnd) {
            if (time < _collectDelay + DriftEnd) particle.Position += Forward * (DriftSpeed * Time::Delta());
            return false;
        }
        // The time includes the collect delay, so loot released at 1.25 starts at 10 * 1.25 + 30 =
        // 42.5 units a second and keeps gaining speed.
        particle.Position =
            MoveTowards(particle.Position, target, (Acceleration * time + CollectSpeed) * Time::Delta());
        // True removes the particle. The limit is squared, so arrival means within about 0.32
        // units.
        return SqrLength(target - particle.Position) < SqrArrivalDistance;
    });
    return system.ParticleCount() < before;
}

void EnemyDrop::PayGold() {
    // The flag is set even when there is no gold, so later calls end here as well.
    if (std::exchange(_isGoldCollected, true) || _goldTotal == 0) return;
    Game& game = Game::Instance();
    game.SetPlayerGold(game.PlayerGold() + _goldTotal);
    if (UIPlayerInfo* panel = GameUI::Instance().PlayerInfo()) panel->UpdateVisuals(false);
    if (PlayerInfo* player = game.Player()) {
        player->GameCharacterFX().Flash(GameFX::Instance().SoftFlash(), GoldFlashColor, GoldFlashDuration);
    }
    GameCamera::Instance().Shake(GoldShakeDuration, GoldShakeMagnitude);
    PlayClip(_goldCollectedClip);
}

void EnemyDrop::PayHeal() {
    if (std::exchange(_isHealCollected, true) || _healTotal == 0) return;
    GameCharacter* player = Game::Instance().PlayerCharacter();
    // The heal already counts as paid at this point, so a dead player forfeits it and is not
    // revived.
    if (!player || player->HP() == 0) return;
    // A boss's 3 units restore 60 percent: 3 * 0.2 * 500 = 300 hit points.
    const float healed = static_cast<float>(_healTotal) * HealRate * static_cast<float>(player->Stats().ActualMaxHP());
    player->ApplyHit(ToInt(healed), 0, HitElement::RegenHP, 0, nullptr, true);
    PlayClip(_healCollectedClip);
}

void EnemyDrop::PayItems() {
    if (std::exchange(_isItemCollected, true) || _dropItems.empty()) return;
    Game& game = Game::Instance();
    for (const std::shared_ptr<IDropItem>& item : _dropItems) {
        if (IDropItemThumbnail* thumbnail = item->Thumbnail()) {
            // Moves the thumbnail off the drop's canvas, which stays with the pooled drop and
            // serves its next use.
            thumbnail->ThumbnailNode().SetParent(&game.DropItemsTransform(), false);
        }
        game.AddDropItem(item);
    }
    PlayClip(_itemCollectedClip);
}

}  // namespace game
