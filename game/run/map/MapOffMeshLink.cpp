/*
 * Notes on each character that enters the trigger which link it is in, and works out at which
 * corner of a path to go on from there. A node that lacks the link component or one of its ends is
 * destroyed on creation, which is why `GetNextCornerIndex` reads both ends without a check.
 */
#include "game/run/map/MapOffMeshLink.h"

#include "engine/core/Log.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/CharacterMover.h"
#include "game/characters/GameCharacter.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

using namespace engine;
using toolkit::Vector3Utils::SqrDistanceXZ;

namespace {

// Squared, so a corner within about 0.03 units counts as an end.
constexpr float EndSqrTolerance = 0.001f;

GameCharacter* CharacterMovedBy(Collider& collider) {
    return As<CharacterMover>(&collider) ? collider.GetComponent<GameCharacter>() : nullptr;
}

}  // namespace

void MapOffMeshLink::Describe(Type<MapOffMeshLink>& type) {
    type.Requires<OffMeshLink>();
}

void MapOffMeshLink::OnCreate() {
    _offMeshLink = GetComponent<OffMeshLink>();
    if (_offMeshLink && _offMeshLink->Start && _offMeshLink->End) return;
    Log::Warning("OffMeshLink not connected. Destroying it...");
    GetNode().Destroy();
}

void MapOffMeshLink::OnTriggerEnter(Collider& other) {
    if (GameCharacter* character = CharacterMovedBy(other)) character->OffMeshLink = this;
}

void MapOffMeshLink::OnTriggerExit(Collider& other) {
    GameCharacter* character = CharacterMovedBy(other);
    // The character may have entered another link's trigger already, and that entry must stay.
    if (character && character->OffMeshLink == this) character->OffMeshLink = nullptr;
}

int MapOffMeshLink::GetNextCornerIndex(std::span<const Vec3> corners, int count, Vec3 position) const {
    const Vec3 start = _offMeshLink->Start->Position(), end = _offMeshLink->End->Position();
    const auto isAnEnd = [&](Vec3 corner) {
        return SqrDistanceXZ(corner, start) < EndSqrTolerance || SqrDistanceXZ(corner, end) < EndSqrTolerance;
    };
    int index = 0;
    while (index < count && !isAnEnd(corners[static_cast<std::size_t>(index)])) ++index;
    // Between the ends the two directions oppose: with ends at 0 and 4, a position at 1 gives -1 *
    // 3 = -3 and skips a corner, while one at 5 gives 5 and does not.
    return Dot(start - position, end - position) < 0 ? index + 1 : index;
}

}  // namespace game
