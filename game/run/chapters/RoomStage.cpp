/*
 * Leads a room from the player's arrival to the walk through its exit. Once the characters have
 * spawned, OnMapLoaded places the player and subscribes to the game's events. Hostile characters
 * that leave and a bonus that is taken make the stage test for completion again. Completion books
 * the experience, calls in the drops, opens the door and only then switches on the exit's hit box.
 * Entering that box settles the remaining drops and asks the chapter for the next room.
 */
#include "game/run/chapters/RoomStage.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/characters/GameCharacter.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/TutorialStage.h"
#include "game/run/drops/EnemyDrop.h"
#include "game/ui/GameUI.h"
#include "game/ui/environment/RunSmokeFX.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "toolkit/audio/AudioPlayer.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr float FirstRoomPSF = 0.75f, PSFPerRoom = 0.033f;
constexpr int PreloadedDrops = 10;
constexpr float LandingDistance = 1.5f;

/// The waits of the completion sequence, in order.
constexpr float BeforeExperience = 0.2f, BeforeCollection = 0.3f, Collection = 1.5f, LateCollection = 1,
                BeforeExit = 0.1f;

bool IsPlayerBody(const Collider& collider) {
    return GameCharacter::IsPlayer(collider.GetComponent<GameCharacter>());
}

// Disabled characters are passed over, since one that never finishes spawning would hold the room
// back for good.
bool HoldsSpawningCharacter(const Node& node) {
    return std::ranges::any_of(node.GetComponentsInChildren<GameCharacter>(), [](const GameCharacter* character) {
        return character->IsEnabled() && character->State() == GameCharacterState::Spawning;
    });
}

}  // namespace

void RoomStage::Describe(Type<RoomStage>& type) {
    type.Field("_endHitBox", &RoomStage::_endHitBox).Required();
    type.Field("_bonusPicker", &RoomStage::_bonusPicker);
    type.Field("_entranceTransform", &RoomStage::_entranceTransform).Required();
    type.Field("_doorAnimator", &RoomStage::_doorAnimator).Required();
    type.Field("_exitSound", &RoomStage::_exitSound);
}

float RoomStage::PSFOfRoom(int roomIndex) {
    // Room 0 gives 0.75 and room 10 gives 10 * 0.033 + 0.75 = 1.08. The start room, at -1, lies
    // slightly below at 0.717.
    return static_cast<float>(roomIndex) * PSFPerRoom + FirstRoomPSF;
}

float RoomStage::PSF() const {
    const GameChapter* chapter = Game().Chapter();
    return chapter ? chapter->PSF() * PSFOfRoom(chapter->RoomIndex()) : 1;
}

void RoomStage::OnCreate() {
    // These go first, since the base may start the room at once.
    if (_bonusPicker) {
        // The node is switched off first, so the trigger cannot fire before it knows its stage.
        _bonusPicker->GetNode().SetActive(false);
        _bonusPicker->GetNode().AddComponent<BonusTrigger>().MainScript = this;
    }
    _endHitBox->GetNode().SetActive(false);
    _endHitBox->GetNode().AddComponent<EndTrigger>().MainScript = this;
    GameStage::OnCreate();
    // Must follow the base call, which takes the reference that GameData() reads.
    toolkit::Pool::Instance().Preload(GameData().EnemyDropPrefab(), PreloadedDrops, true, PreloadedDrops);
}

void RoomStage::OnDestroy() {
    GameStage::OnDestroy();
    // Game() throws once the run is gone, so the instance is asked for anew.
    if (!game::Game::HasInstance()) return;
    game::Game::Instance().CharacterKilled.RemoveAll(this);
    game::Game::Instance().CharacterUnregistered.RemoveAll(this);
}

/// Monsters that have not registered yet would let the room complete at once. They leave the room's tree as they wake.
bool RoomStage::IsReadyToStart() const {
    // The player is part of the condition because OnMapLoaded uses it without a check.
    return GameStage::IsReadyToStart() && Game().PlayerCharacter() && !HoldsSpawningCharacter(GetNode()) &&
           !HoldsSpawningCharacter(Game().CharactersTransform());
}

void RoomStage::OnMapLoaded() {
    GameCharacter& player = *Game().PlayerCharacter();
    PlacePlayer(player);
    player.RestoreSP();
    for (GameCharacter* enemy : Game().GetEnemyCharacters(player)) enemy->SetDirection(-Forward);
    GameCamera::Instance().Teleport(player.TargetPosition());

    // A room without a picker counts its bonus as taken, or it could never complete.
    _bonusPicked = !_bonusPicker;
    if (_bonusPicker) StartRoutine(ShowBonusPicker());
    Game().CharacterKilled.Add(this, &RoomStage::OnCharacterKilled);
    Game().CharacterUnregistered.Add(this, &RoomStage::OnCharacterUnregistered);
    // A room with neither enemies nor a bonus completes here, as no later event need come to
    // trigger it.
    TryComplete();
}

void RoomStage::PlacePlayer(GameCharacter& player) const {
    // Left on, the smoke would draw a line from the last room's exit.
    RunSmokeFX* smoke = player.GetComponentInChildren<RunSmokeFX>();
    if (smoke) smoke->GetNode().SetActive(false);
    const Vec3 entrance = _entranceTransform->Position();
    // The player lands on the ground plane, 1.5 past the entrance: an entrance at z = 2 puts the
    // player at z = 3.5.
    player.WarpTo({entrance.x, 0, entrance.z + LandingDistance}, Quat());
    if (smoke) smoke->GetNode().SetActive(true);
}

Routine RoomStage::ShowBonusPicker() {
    co_await NextFrame();
    _bonusPicker->GetNode().SetActive(true);
}

Routine RoomStage::OfferBonus(Ref<BonusTrigger> trigger) {
    // Disabled before the wait, so that a second touch cannot open the offer again while the
    // screen is up.
    _bonusPicker->SetEnabled(false);
    if (UIGameBonusScreen* screen = GameUI::Instance().BonusScreen()) {
        screen->ShowRoomBonus();
        co_await screen->WaitForHidingAsync();
    }
    trigger->Destroy();
    for (ParticleSystem* system : _bonusPicker->GetNode().Parent()->GetComponentsInChildren<ParticleSystem>()) {
        system->Stop();
    }
    // Set only after the screen has closed, which keeps the exit shut until then. The last enemy
    // may have fallen long before, so completion is tested here as well.
    _bonusPicked = true;
    TryComplete();
}

/// A summon that goes with its summoner is never reported as killed.
void RoomStage::OnCharacterUnregistered(game::Game&, GameCharacter& character) {
    if (character.IsHostileToPlayer()) TryComplete();
}

bool RoomStage::EvaluateCompletion() const {
    // A kill whose drop is still to appear holds the room back even when no enemy is alive.
    return _tryCompleteRoomLock == 0 && _bonusPicked &&
           std::ranges::none_of(Game().EnemyCharacters(), [](GameCharacter* enemy) { return enemy->IsAlive(); });
}

void RoomStage::OnCompleted() {
    GameChapter* chapter = Game().Chapter();
    // Tutorial rooms are left out because the chapter reports them itself, when they are left.
    if (chapter && !As<TutorialStage>(this)) chapter->RaiseNormalRoomCompleted();
    StartRoutine(CompletionSequence());
}

Routine RoomStage::CompletionSequence() {
    // The exit opens after 0.2 + 0.3 + 0.1 = 0.6 seconds in a room without drops, after 2.1 with
    // them, and after 3.1 if some are still on their way.
    co_await Seconds(BeforeExperience);
    BookExperience();
    co_await Seconds(BeforeCollection);

    _isCollecting = true;
    for (EnemyDrop* drop : _enemyDrops) {
        if (drop) drop->Collect();
    }
    if (!_enemyDrops.empty()) {
        co_await Seconds(Collection);
        // Stragglers get one more second, once. The door opens after that even if a drop is still
        // active.
        const auto isFlying = [](EnemyDrop* drop) { return drop && drop->GetNode().IsActiveSelf(); };
        if (std::ranges::any_of(_enemyDrops, isFlying)) co_await Seconds(LateCollection);
    }

    _doorAnimator->SetEnabled(true);
    if (auto* bar = _doorAnimator->GetComponent<Collider>()) bar->SetEnabled(false);
    co_await Seconds(BeforeExit);
    // The last step, so the player cannot leave through the exit before the experience is booked.
    _endHitBox->GetNode().SetActive(true);
}

void RoomStage::BookExperience() {
    _isExpBooked = true;
    // The exchange empties the account as it pays: 100 with 25 earned becomes 125, and a second
    // call adds nothing.
    Game().SetPlayerExp(Game().PlayerExp() + std::exchange(_expDrop, 0));
    if (UIPlayerInfo* panel = GameUI::Instance().PlayerInfo()) panel->UpdateVisuals(false);
}

void RoomStage::OnExited() {
    GameChapter* chapter = Game().Chapter();
    if (!chapter) return Log::Info("Add a GameChapter to load next room (and replay)");

    // Leaving the last room saves the run at once, so nothing may be paid later.
    const bool endsChapter = chapter->RoomIndex() + 1 >= chapter->RoomCount();
    // The test matches the one in LoadNextRoom and must stay in step with it: of 30 rooms, only
    // index 29 ends the chapter. The drops are settled before that call, which may end the run.
    for (EnemyDrop* drop : _enemyDrops) {
        if (drop) endsChapter ? drop->CollectNow() : drop->InstantCollect();
    }
    if (_exitSound) _exitSound->PlayOneShot();
    chapter->LoadNextRoom(false);
}

void RoomStage::BonusTrigger::OnTriggerEnter(Collider& other) {
    // The routine runs on the stage and not on the trigger, because OfferBonus destroys the
    // trigger halfway through.
    if (IsPlayerBody(other)) MainScript->StartRoutine(MainScript->OfferBonus(this));
}

void RoomStage::EndTrigger::OnTriggerEnter(Collider& other) {
    // Other bodies, such as monsters, do not set off the exit.
    if (IsPlayerBody(other)) MainScript->OnExited();
}

}  // namespace game
