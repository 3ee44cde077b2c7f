/*
 * Places a projectile once and then waits out its life. OnCreate builds a hidden danger circle if
 * one is wanted, and OnInitialize finds a place or refuses the launch. _dangerCurrentTime links
 * the phases: OnInitialize starts it at 0, OnAfterFrame advances it and feeds the circle, and
 * MoveCoroutine stops it with -Infinity.
 */
#include "game/effects/projectiles/StationaryProjectile.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/characters/actions/ActionEnums.h"
#include "game/run/Layer.h"
#include "game/run/map/Map.h"
#include "game/ui/GameUI.h"
#include "game/ui/cursors/CircleCursor.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;

namespace {
constexpr int PlacementTries = 3;
constexpr float PitProbeHeight = 5;
constexpr float PitProbeRadius = 0.05f;
constexpr float ShortestLife = 0.1f;
}  // namespace

void StationaryProjectile::Describe(Type<StationaryProjectile>& type) {
    type.Base<GenericProjectile>();
    type.Field("Duration", &StationaryProjectile::Duration).AtLeast(0);
    type.Field("RandomRadius", &StationaryProjectile::RandomRadius);
    type.Field("NoPit", &StationaryProjectile::NoPit);
    type.Field("DangerDisplay", &StationaryProjectile::DangerDisplay);
}

void StationaryProjectile::Validate(Reader& reader) const {
    GenericProjectile::Validate(reader);
    if (DangerDisplay == AbilityCursorDangerDisplay::None) return;
    if (!GetComponentInChildren<CapsuleCollider>(Search::All)) {
        reader.Error("a danger circle takes its radius from a CapsuleCollider: add one");
    }
    if (!(PreProjectileDuration > AbilityCursor::DangerFlashFadeInDuration)) {
        reader.Error("a danger circle fills during the PreProjectileDuration: make that longer than 0.1");
    }
}

void StationaryProjectile::OnCreate() {
    GenericProjectile::OnCreate();
    if (DangerDisplay == AbilityCursorDangerDisplay::None) return;
    const auto* capsule = GetComponentInChildren<CapsuleCollider>(Search::All);
    // Without a capsule there is no radius to show, so no circle is made. OnAfterFrame copes with
    // the empty reference.
    CircleCursor* prefab = capsule ? GameUI::Instance().CircleDangerCursor() : nullptr;
    if (!prefab) return;
    CircleCursor& cursor = Instantiate(*prefab, {.Parent = &GetNode()});
    // The circle asks this projectile for its target, which the TargetPosition override answers
    // with the projectile's own position.
    cursor.GameCharacterTargetProvider = this;
    cursor.SetRadius(capsule->Radius());
    cursor.SetDangerDisplay(DangerDisplay);
    cursor.SetDisplayState(AbilityCursorDisplayState::Danger);
    cursor.AimMode = ActionAimMode::Position;
    cursor.DangerDuration = PreProjectileDuration;
    cursor.Hide();
    _circleDangerCursor = cursor;
}

bool StationaryProjectile::OnInitialize() {
    if (!GenericProjectile::OnInitialize()) return false;
    // Scattering needs an outer radius above 0 and a spawn position other than SourceFront.
    // Otherwise the place it already has is tested as it is.
    const bool isScattered = SpawnPosition() != SpawnPositionType::SourceFront && RandomRadius.y > 0;
    if (!(isScattered ? Scatter() : HasRoomHere())) return false;
    // Set after the placement has succeeded, so a refused launch does not start the clock.
    if (DangerDisplay != AbilityCursorDangerDisplay::None) _dangerCurrentTime = 0;
    return true;
}

// Returns false once PlacementTries places have failed, and OnInitialize then refuses the launch.
// With NoPit off, HasRoomHere accepts the first random place.
bool StationaryProjectile::Scatter() {
    Node& node = GetNode();
    for (int attempt = 0; attempt < PlacementTries; ++attempt) {
        node.SetLocalPosition(node.LocalPosition() + toolkit::RandomUtils::InsideRingXZ(RandomRadius));
        if (HasRoomHere()) return true;
    }
    return false;
}

bool StationaryProjectile::HasRoomHere() const {
    if (!NoPit) return true;
    const Vec3 position = GetNode().LocalPosition();
    // The thin sphere starts PitProbeHeight above the place and sweeps down exactly that far, so
    // it ends at the place itself. Touching anything in the mask counts as no room.
    return Map::Instance().IsWithinPlondra(position) &&
           !Physics::SphereCast(position + Up * PitProbeHeight, PitProbeRadius, -Up, PitProbeHeight,
                                Layer::MaskObstaclePhysicPit());
}

void StationaryProjectile::OnAfterFrame() {
    // Passes from 0 upwards only; the -Infinity that stands for "off" ends here.
    if (!(_dangerCurrentTime >= 0) || !_circleDangerCursor) return;
    _dangerCurrentTime += Time::Delta();
    _circleDangerCursor->Display(_dangerCurrentTime);
}

Routine StationaryProjectile::MoveCoroutine() {
    // Movement follows the pre-projectile phase, so the danger time ends here.
    _dangerCurrentTime = -Infinity;
    co_await Seconds(std::max(WarmUpDuration + Duration, ShortestLife));
}

}  // namespace game
