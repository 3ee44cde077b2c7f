/*
 * Gathers the present obstacles and links into plain values that a mesh can be updated from.
 * Obstacles become upright outlines on the ground, which can then be measured against points and
 * compared with earlier outlines to see whether they moved enough to matter.
 */
#include "engine/navigation/NavChanges.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {
namespace {

/// How far an obstacle moves before its hole follows.
constexpr float MoveThreshold = 0.1f;

// Only the yaw of a box counts, so a tilted one is carved as if upright. A round shape takes the
// larger ground scale and is at least as tall as it is wide: radius 0.5 with height 0.8 gives a
// height of 1.
NavCarving OutlineOf(const NavObstacle& obstacle) {
    const Node& node = obstacle.GetNode();
    const Vec3 center = node.TransformPoint(obstacle.Center);
    const Vec3 scale = glm::abs(node.WorldScale());
    NavCarving carving{.Center = {center.x, center.z}};
    float height = 0;
    if (obstacle.Shape == NavObstacle::ShapeType::Box) {
        const Vec3 size = glm::abs(obstacle.Size) * scale;
        const Vec3 right = DirectionOfYaw(YawOf(node.Right()));
        carving.AxisX = {right.x, right.z};
        carving.HalfSize = Vec2(size.x, size.z) * 0.5f;
        height = size.y;
    } else {
        carving.Radius = obstacle.Radius * std::max(scale.x, scale.z);
        height = std::max(obstacle.Height * scale.y, 2 * carving.Radius);
    }
    carving.Bottom = center.y - height / 2;
    carving.Top = center.y + height / 2;
    return carving;
}

}  // namespace

float NavCarving::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - Center;
    // In the box's own axes, a point at (4, 6) against half sizes (1, 2) is over by (3, 4), so 5
    // away, less the radius.
    const Vec2 local{Dot(offset, AxisX), Dot(offset, Vec2(-AxisX.y, AxisX.x))};
    return Length(glm::max(glm::abs(local) - HalfSize, 0.0f)) - Radius;
}

bool NavCarving::IsNear(const NavCarving& other) const {
    // A turn moves a corner by the change of the axis times the half diagonal: 0.01 on a diagonal
    // of 5 counts as 0.05.
    const float shift = Distance(Center, other.Center) + Distance(AxisX, other.AxisX) * Length(HalfSize);
    const float growth = Distance(HalfSize, other.HalfSize) + std::abs(Radius - other.Radius);
    const float lift = std::max(std::abs(Bottom - other.Bottom), std::abs(Top - other.Top));
    return shift + growth + lift < MoveThreshold;
}

const NavChanges& NavChanges::Current() {
    static NavChanges changes;
    // The same object is refilled at each call, which spares allocations but overwrites what
    // earlier callers were given.
    changes.Carvings.clear();
    changes.Links.clear();
    for (const NavObstacle* obstacle : NavObstacle::All()) {
        const NavCarving carving = OutlineOf(*obstacle);
        // One test covers all the numbers: an infinite height of the centre shows too, as top
        // minus bottom is then not a number.
        const bool isFinite = IsFinite({carving.Center, carving.Reach() + carving.Top - carving.Bottom});
        if (isFinite) changes.Carvings.push_back(carving);
    }
    for (const OffMeshLink* link : OffMeshLink::All()) {
        if (!link->Start || !link->End) continue;
        const NavLink ends{link->Start->Position(), link->End->Position(), link->Bidirectional};
        if (IsFinite(ends.Start) && IsFinite(ends.End)) changes.Links.push_back(ends);
    }
    return changes;
}

}  // namespace engine
