/*
 * Turns the running game into what a person would make of it: enemies with their courses, and
 * hazards with a shape, a velocity and a span of seconds from now. Look rebuilds both lists each
 * time, while the tracks last from glance to glance. Follow keeps those, and gives a new thing a
 * delay and errors of place and course. Shots and warnings stay out of the list until the delay is
 * over; enemies and thorns are reported at once.
 */
#include "tools/drive/autoplay/Eyes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/run/Game.h"
#include "game/run/props/FloorSpikes.h"
#include "game/ui/GameUI.h"
#include "game/ui/cursors/CircleCursor.h"
#include "game/ui/cursors/ConeCursor.h"
#include "game/ui/cursors/RectangleCursor.h"
#include "game/ui/cursors/RingCursor.h"

using namespace engine;
using namespace game;

namespace drive {

namespace {

/// Seconds from the first glance at a danger to acting on it. The wait for that glance and the thumb come on top.
constexpr float QuickestReaction = 0.15f, SlowestReaction = 0.35f;
/// The more there is to watch, the likelier it is that something goes unnoticed for a while.
constexpr float LapseChance = 0.22f, LapseChancePerThing = 0.01f, GreatestLapseChance = 0.4f;
constexpr float ShortestLapse = 0.25f, LongestLapse = 1.3f;
// The course is off by radians, the place by units of ground: at 0.15 radians, a shot with 10
// units to go is expected up to about 1.5 units beside its true path.
constexpr float CourseError = 0.15f, PlaceError = 0.3f;
/// Anything faster has not moved but jumped: it was warped, or came anew from the pool.
constexpr float FastestCourse = 25;
constexpr float ViewDistance = 14;

/// How long before and after a warning fills its ground is shunned. What follows a strip takes time to get there.
constexpr float StrikeLead = 0.15f, StrikeLength = 0.3f, StripStrikeLength = 0.7f;
/// Thorns above the first height show their tips, and above the second they are out.
constexpr float ThornsShowing = 0.1f, ThornsOut = 0.5f;
constexpr float ThornsHalfWidth = 0.3f, ThornsWarning = 0.15f, ThornsStay = 0.6f;

Vec2 HeadingOf(const Node& node) {
    const Vec2 heading = Normalized(OnGround(node.Forward()));
    return heading == Vec2() ? Vec2(0, 1) : heading;
}

Hazard ShapeOf(Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    Hazard hazard{.Center = OnGround(bounds.Center())};
    if (const auto* box = As<BoxCollider>(&collider)) {
        hazard.Heading = HeadingOf(box->GetNode());
        hazard.Half = OnGround(box->Size() * box->GetNode().WorldScale()) / 2.0f;
    } else {
        // Of other colliders only the world bounds are used. The smaller half extent becomes the
        // radius and the rest stays in Half: bounds of 2 by 6 give a radius of 1 and a Half of (0,
        // 2).
        const Vec2 half = OnGround(bounds.Size()) / 2.0f;
        hazard.Radius = std::min(half.x, half.y);
        hazard.Half = half - hazard.Radius;
    }
    return hazard;
}

}  // namespace

void Eyes::Look(GameCharacter& player, Node& room) {
    _enemies.clear();
    _hazards.clear();
    LookAtEnemies(player);
    LookAtShots(player);
    for (const Node* ground : {GameUI::Instance().WorldspaceTransform(), &Game::Instance().ProjectilesTransform()}) {
        for (AbilityCursor* cursor : ground->GetComponentsInChildren<AbilityCursor>()) LookAtWarning(*cursor);
    }
    LookAtTraps(room);
    // Must come last: every Follow of this glance has stamped its track with the present time, so
    // any other stamp means the thing was not seen. Should it come back, it is new and has to be
    // noticed again.
    std::erase_if(_tracks, [](const auto& entry) { return entry.second.SeenTime != Time::Now(); });
}

// Delay and errors are drawn once, when a thing is new or has jumped, and then kept, so that a
// misjudged shot is off by the same amount throughout instead of jittering.
const Eyes::Track& Eyes::Follow(Component& thing, Vec2 position) {
    const float now = Time::Now();
    const auto [entry, isNew] = _tracks.try_emplace(thing);
    Track& track = entry->second;
    // Moving 0.5 units in 0.05 seconds makes 10 units a second. A second look in the same frame
    // keeps the velocity, as no time has passed to divide by.
    if (!isNew && now > track.SeenTime) track.Velocity = (position - track.Position) / (now - track.SeenTime);
    if (isNew || Length(track.Velocity) > FastestCourse) {
        track.Velocity = {};
        track.NoticedTime = now + _random.Range(QuickestReaction, SlowestReaction);
        // The new track already counts: with 10 things followed the chance is 0.22 + 0.1 = 0.32,
        // and from 18 on it stays at 0.4.
        const float lapseChance = LapseChance + LapseChancePerThing * static_cast<float>(_tracks.size());
        if (_random.Value() < std::min(lapseChance, GreatestLapseChance)) {
            track.NoticedTime += _random.Range(ShortestLapse, LongestLapse);
        }
        track.Offset = _random.InsideUnitCircle() * PlaceError;
        track.Error = _random.Range(-CourseError, CourseError);
    }
    track.Position = position;
    track.SeenTime = now;
    return track;
}

void Eyes::LookAtEnemies(const GameCharacter& player) {
    for (GameCharacter* enemy : Game::Instance().EnemyCharacters()) {
        if (!enemy->IsAlive() || !player.CanSee(enemy)) continue;
        const Track& track = Follow(*enemy, OnGround(enemy->PositionCenter()));
        _enemies.push_back({track.Position, track.Velocity, OnGround(enemy->Direction()), enemy->Stats().Radius,
                            enemy->HP() + enemy->BP()});
    }
}

void Eyes::LookAtShots(GameCharacter& player) {
    static const LayerMask hitVolumes = Layers::Mask({"HitEffectPhysic"});
    std::array<Collider*, 512> found;
    const int count =
        Physics::OverlapSphere(player.PositionCenter(), ViewDistance, hitVolumes, found, Triggers::Include);
    for (Collider* collider : std::span(found).first(count)) {
        // What has no source belongs to the room, and is told by its looks.
        auto* area = collider->GetComponentInParent<CharacterAreaHit>();
        const GameCharacter* source = area ? area->Source() : nullptr;
        if (!source || !source->IsHostileToPlayer() || !area->CanAffect(&player)) continue;

        Hazard hazard = ShapeOf(*collider);
        // The track begins before the shot is noticed, since the delay runs from the first sight
        // and the velocity needs an earlier position.
        const Track& track = Follow(*area, hazard.Center);
        hazard.Center += track.Offset;
        hazard.Velocity = Turned(track.Velocity, track.Error);
        if (Time::Now() >= track.NoticedTime) _hazards.push_back(hazard);
    }
}

void Eyes::LookAtWarning(AbilityCursor& cursor) {
    if (cursor.DisplayState() != AbilityCursorDisplayState::Danger) return;
    Hazard hazard{.Center = OnGround(cursor.GetNode().Position()), .Heading = HeadingOf(cursor.GetNode())};
    // A warning may leap with its aim, and is the same warning still.
    const Track& track = Follow(cursor, {});
    if (Time::Now() < track.NoticedTime) return;
    hazard.Center += track.Offset;
    // With 1 second left, the ground is shunned from 0.85 to 1.3 seconds from now, or to 1.7 for a
    // strip. Footwork ignores it outside that span, so a fresh warning can still be crossed.
    hazard.From = cursor.DangerTimeLeft() - StrikeLead;
    hazard.Until = cursor.DangerTimeLeft() + StrikeLength;

    if (const auto* circle = As<CircleCursor>(&cursor)) {
        hazard.Radius = circle->Radius();
    } else if (const auto* cone = As<ConeCursor>(&cursor)) {
        hazard.Shape = Hazard::ShapeType::Sector;
        hazard.Radius = cone->Radius();
        hazard.HalfAngle = glm::radians(cone->Angle()) / 2;
    } else if (const auto* ring = As<RingCursor>(&cursor)) {
        hazard.Shape = Hazard::ShapeType::Ring;
        hazard.Radius = ring->Radius();
        hazard.Half.x = ring->Width() / 2;
    } else if (const auto* strip = As<RectangleCursor>(&cursor)) {
        hazard.Half = Vec2(strip->Width(), strip->Length()) / 2.0f;
        // An arrow is taken to start at its node, so its middle lies half a length ahead: 3 units
        // for one 6 long.
        if (strip->Mode == RectangleCursor::ModeType::Arrow) hazard.Center += hazard.Heading * hazard.Half.y;
        hazard.Until = cursor.DangerTimeLeft() + StripStrikeLength;
    }
    _hazards.push_back(hazard);
}

void Eyes::LookAtTraps(const Node& room) {
    for (const FloorSpikes* trap : room.GetComponentsInChildren<FloorSpikes>()) {
        if (trap->Height() < ThornsShowing) continue;
        const bool isOut = trap->Height() > ThornsOut;
        // Thorns that are out count from now for 0.6 seconds. Those that only show their tips
        // count from 0.15 seconds on, without an end.
        _hazards.push_back({.Center = OnGround(trap->GetNode().Position()),
                            .Half = Vec2(ThornsHalfWidth),
                            .From = isOut ? 0 : ThornsWarning,
                            .Until = isOut ? ThornsStay : Infinity});
    }
}

}  // namespace drive
