/*
 * Decides whether a character is seen by the other side. Each character carries two trigger
 * capsules, one for plain and one for cloaked targets, and the character that enters one keeps the
 * tally of its watchers. Contacts update that tally and then the detection state, which also
 * weighs visibility stats and, for characters hidden by high obstacles, free lines of sight. A
 * separate timer for broken stealth runs beside this, and changes are announced through
 * DetectionChanged.
 */
#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/run/Layer.h"

namespace game {

using namespace engine;

namespace {

constexpr float BodyHeight = 2;
constexpr float SightHeight = 4;
// Must stay different from SightHeight, because the height is what tells the two sight triggers
// apart.
constexpr float CloakedSightHeight = 2;
// The stretched y marks a trigger as belonging to a character hostile to the player;
// IsEnemySightCollider reads it back.
constexpr Vec3 EnemySightScale{1, 1.1f, 1};
/// Puts the sight triggers out of everyone's reach.
constexpr Vec3 SightDisableOffset{0, 100, 0};
constexpr float LineOfSightRadius = 0.1f;

CapsuleCollider& AddTrigger(Node& node, float height) {
    CapsuleCollider& trigger = node.AddComponent<CapsuleCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetHeight(height);
    trigger.SetCenter(Up);
    return trigger;
}

}  // namespace

bool GameCharacter::IsEnemySightCollider(const Collider& trigger) {
    return trigger.GetNode().LocalScale().y > 1;
}

// The limit lies midway between the two heights, (4 + 2) / 2 = 3, so 2 is cloaked sight and 4 is
// plain sight, with no exact float comparison.
bool GameCharacter::IsCloakedSightCollider(const CapsuleCollider& trigger) {
    return trigger.Height() < (SightHeight + CloakedSightHeight) / 2;
}

void GameCharacter::CreateTriggers() {
    Node& body = Node::Create(InvariantColliderName, &GetNode());
    body.SetLayer(Layer::CharacterPhysicPassAll());
    _invariantCollider = AddTrigger(body, BodyHeight);
    _invariantCollider->SetRadius(InvariantRadius);
    _invariantCollider->SetEnabled(false);

    Node& sight = Node::Create(SightCollidersName, &body);
    sight.SetLayer(Layer::CharacterSight());
    sight.SetTag(SightTag);
    // Sight starts out of reach and detects nobody nearby until SetSightInReach(true) moves it
    // back onto the body.
    sight.SetLocalPosition(SightDisableOffset);
    if (IsHostileToPlayer()) sight.SetLocalScale(EnemySightScale);
    // Both triggers sit on one node, so they share its tag, its side mark and its offset.
    _sightCollider = AddTrigger(sight, SightHeight);
    _cloakedSightCollider = AddTrigger(sight, CloakedSightHeight);
    UpdateSightColliderRadiuses();
}

void GameCharacter::UpdateSightColliderRadiuses() {
    const float perception = Stats().ActualPerception();
    // Does nothing before CreateTriggers has run, or while perception is practically the same as
    // at the last update.
    if (!_sightCollider || Approximately(perception, _perceptionOld)) return;
    _sightCollider->SetRadius(Clamp(perception + Stats().Radius, SightRangeMin, SightRangeMax));
    _cloakedSightCollider->SetRadius(
        Clamp(perception / CloakRangeBonus + Stats().Radius, SightRangeMin, SightRangeMax));
    _perceptionOld = perception;
}

void GameCharacter::SetSightInReach(bool inReach) {
    if (!_sightCollider) return;
    const Vec3 position = inReach ? Vec3() : SightDisableOffset;
    // Moves the node only when the position really changes, so repeated calls with the same value
    // cost no transform update.
    if (Node& sight = _sightCollider->GetNode(); sight.LocalPosition() != position) sight.SetLocalPosition(position);
}

/// Null unless it is a sight trigger of the other side, and this character is registered.
GameCharacter::Watchers* GameCharacter::WatchersFor(Collider& trigger) {
    const auto* capsule = As<CapsuleCollider>(&trigger);
    if (!capsule || trigger.GetNode().Tag() != SightTag || !_characterController->IsEnabled()) return nullptr;
    // Equal answers mean the same side: a hostile character ignores hostile sight, and a friendly
    // one ignores friendly sight.
    if (IsEnemySightCollider(trigger) == IsHostileToPlayer()) return nullptr;
    return IsCloakedSightCollider(*capsule) ? &_cloakedSightDetection : &_sightDetection;
}

// Cloaking can change between contacts, so both tallies are kept up to date and the one that
// applies is picked at the time of asking.
GameCharacter::Watchers& GameCharacter::RelevantWatchers() {
    return Stats().IsCloaked() ? _cloakedSightDetection : _sightDetection;
}

void GameCharacter::OnTriggerEnter(Collider& other) {
    Watchers* watchers = WatchersFor(other);
    if (!watchers) return;
    ++watchers->Count;
    // Nodes are needed only for line of sight tests; for other characters the count is enough.
    if (IsHiddenByHighObstacles()) watchers->Nodes.emplace_back(other.GetNode());
    RefreshDetection();
}

void GameCharacter::OnTriggerExit(Collider& other) {
    Watchers* watchers = WatchersFor(other);
    if (!watchers) return;
    --watchers->Count;
    const auto listed = std::find(watchers->Nodes.begin(), watchers->Nodes.end(), &other.GetNode());
    // The node may not be listed, as entering adds it only for characters hidden by high
    // obstacles.
    if (listed != watchers->Nodes.end()) watchers->Nodes.erase(listed);
    RefreshDetection();
}

/// Lines of sight change without any contact, so they are tested again for as long as someone is near.
void GameCharacter::RefreshDetection() {
    UpdateDetection();
    if (!IsHiddenByHighObstacles()) return;
    // Infinity parks the timer when no relevant watcher is left; the next contact sets it again.
    _detectionUpdateTimeLeft = RelevantWatchers().Count > 0 ? DetectionUpdateInterval : Infinity;
}

void GameCharacter::UpdateDetection() {
    Watchers& watchers = RelevantWatchers();
    if (Stats().IsAlwaysVisible() || Stats().IsInvisible()) {
        // Being always visible wins over being invisible: with both set the result is true, with
        // invisibility alone it is false.
        _isSeenByEnemies = Stats().IsAlwaysVisible();
    } else if (IsHiddenByHighObstacles()) {
        // Empty entries must go first, because the test below dereferences each watcher.
        std::erase(watchers.Nodes, nullptr);
        _isSeenByEnemies = std::ranges::any_of(watchers.Nodes, [this](const Node* watcher) {
            return !IsLineOfSightBlockedByObstacle(watcher->Position(), Layer::MaskObstaclePhysicHigh(),
                                                   LineOfSightRadius);
        });
    } else {
        _isSeenByEnemies = watchers.Count > 0;
    }
    // Compares with the last announced state, so listeners hear of a change and not of each test.
    if (std::exchange(_isSeenByEnemiesOld, _isSeenByEnemies) != _isSeenByEnemies) DetectionChanged.Raise(*this);
}

bool GameCharacter::IsLineOfSightBlockedByObstacle(Vec3 position, LayerMask layerMask, float radius) const {
    const Vec3 eye = PositionCenter() + Up;
    return Physics::SphereCast(eye, radius, position - eye, Distance(PositionCenter(), position), layerMask)
        .has_value();
}

bool GameCharacter::CanSee(const GameCharacter* character) const {
    // Allies are seen even by a blind character; blindness matters only for the others. Null is
    // never seen.
    return character && (character->IsAllyOf(*this, true) || (character->IsDetectedByEnemies() && !Stats().IsBlind()));
}

bool GameCharacter::IsSeenByPlayer() const {
    if (!Game::HasInstance()) return false;
    if (!IsHostileToPlayer()) return true;
    const GameCharacter* player = Game::Instance().PlayerCharacter();
    return player && player->CanSee(this);
}

bool GameCharacter::IsInRangeToSee(const GameCharacter& character) const {
    return DistanceTo(character) < Stats().ActualPerception() / (character.Stats().IsCloaked() ? CloakRangeBonus : 1);
}

void GameCharacter::BreakStealth() {
    // Read before the timer is set, since afterwards the old state could no longer be told.
    const bool wasDetected = IsDetectedByEnemies();
    _stealthBrokenTimeLeft = StealthBreakDuration;
    if (!wasDetected) DetectionChanged.Raise(*this);
}

// Raises no event itself. _isSeenByEnemiesOld stays as it was, so the next UpdateDetection still
// announces the loss of sight if the character had been seen.
void GameCharacter::BecomesInvisible() {
    _stealthBrokenTimeLeft = -Infinity;
    _isSeenByEnemies = false;
}

void GameCharacter::UpdateStealthBreak() {
    const bool wasDetected = IsDetectedByEnemies();
    // After BecomesInvisible the timer is -Infinity, and subtracting the frame time leaves it
    // there.
    _stealthBrokenTimeLeft -= Time::Delta();
    if (wasDetected && !IsDetectedByEnemies()) DetectionChanged.Raise(*this);
}

}  // namespace game
