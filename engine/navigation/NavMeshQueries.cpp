#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

constexpr int MaxCorridor = 512;
constexpr int MaxCorners = 128;
/// How far a path's end may lie from the mesh.
constexpr float PathSnapDistance = 3;
/// Most points lie on the mesh or next to it, so a search looks this far first.
constexpr float NearbyDistance = 0.5f;
/// A search visits every tile place in its box, so neither its point nor its reach may be larger than this.
constexpr float MaxReach = 1000;

}  // namespace

dtPolyRef NavMesh::FindNearest(Vec3 point, float maxDistance, Vec3& nearest) const {
    if (!(Length(point) < MaxReach && maxDistance >= 0)) return 0;
    const dtQueryFilter filter;
    for (const float reach : {std::min(NearbyDistance, maxDistance), std::min(MaxReach, maxDistance)}) {
        const Vec3 extents(reach + _agent.VoxelSize);
        dtPolyRef polygon = 0;
        _query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents), &filter, &polygon,
                               glm::value_ptr(nearest));
        if (polygon != 0 && Distance(point, nearest) <= reach + _agent.VoxelSize / 2) return polygon;
    }
    return 0;
}

bool NavMesh::Sample(Vec3 point, float maxDistance, NavHit& hit) const {
    Vec3 nearest;
    const dtPolyRef polygon = FindNearest(point, maxDistance, nearest);
    if (polygon == 0) return false;
    unsigned char area = 0;
    _mesh.getPolyArea(polygon, &area);
    hit = {nearest, Distance(point, nearest), area - 1};
    return true;
}

bool NavMesh::FindPath(Vec3 source, Vec3 target, const NavFilter& filter, NavPath& path) const {
    Vec3 start, end;
    const dtPolyRef first = FindNearest(source, PathSnapDistance, start);
    const dtPolyRef last = FindNearest(target, PathSnapDistance, end);
    if (first == 0 || last == 0) return false;

    dtQueryFilter costs;
    for (int area = 0; area < NavSettings::AreaCapacity; ++area) costs.setAreaCost(area + 1, filter.AreaCost(area));
    std::array<dtPolyRef, MaxCorridor> corridor;
    int length = 0;
    _query.findPath(first, last, glm::value_ptr(start), glm::value_ptr(end), &costs, corridor.data(), &length,
                    MaxCorridor);
    if (length == 0) return false;
    const bool isComplete = corridor[length - 1] == last;
    if (!isComplete) {
        const Vec3 wanted = end;
        _query.closestPointOnPoly(corridor[length - 1], glm::value_ptr(wanted), glm::value_ptr(end), nullptr);
    }

    std::array<Vec3, MaxCorners> points;
    std::array<unsigned char, MaxCorners> flags;
    std::array<dtPolyRef, MaxCorners> polygons;
    int count = 0;
    _query.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), corridor.data(), length,
                            glm::value_ptr(points[0]), flags.data(), polygons.data(), &count, MaxCorners);
    if (count == 0) return false;

    std::array<Corner, MaxCorners> corners;
    for (int i = 0; i < count; ++i) corners[i] = {points[i]};
    for (int i = 0; i + 1 < count; ++i) {
        if ((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) == 0) continue;
        // The ends were moved onto the mesh; callers know a link by where its ends were put.
        const NavLink& link = _applied.Links[_mesh.getOffMeshConnectionByRef(polygons[i])->userId];
        Vec3 near = link.Start, far = link.End;
        if (Distance(far, points[i]) < Distance(near, points[i])) std::swap(near, far);
        corners[i] = {near, true};
        if (i + 2 < count) corners[i + 1] = {far, true};
    }

    float cheapest = Infinity;
    for (int i = 0; i < length; ++i) cheapest = std::min(cheapest, CostOf(corridor[i], costs));
    Straighten(std::span(corners).first(static_cast<std::size_t>(count)), costs, cheapest, path);
    // A path that starts where it ends still has both.
    if (count == 1) path._corners.push_back(end);
    path._status = isComplete ? NavPathStatus::PathComplete : NavPathStatus::PathPartial;
    return true;
}

/// The search goes from edge to edge of large polygons, so it can bend round a tile's corner in open ground.
void NavMesh::Straighten(std::span<const Corner> corners, const dtQueryFilter& filter, float maxCost,
                         NavPath& path) const {
    path._corners.push_back(corners.front().Position);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const bool isOptional = i + 1 < corners.size() && !corners[i].IsLinkEnd;
        if (isOptional && IsClearLine(path._corners.back(), corners[i + 1].Position, filter, maxCost)) continue;
        path._corners.push_back(corners[i].Position);
    }
}

bool NavMesh::IsClearLine(Vec3 from, Vec3 to, const dtQueryFilter& filter, float maxCost) const {
    // Corners lie on the mesh's outline, where a ray may or may not hit: try the line without its very ends.
    const Vec3 inset = Normalized(to - from) * (_agent.VoxelSize / 10);
    Vec3 start;
    const dtPolyRef first = FindNearest(from + inset, 0, start);
    if (first == 0) return false;
    const Vec3 end = to - inset;

    std::array<dtPolyRef, MaxCorridor> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = MaxCorridor};
    const dtStatus status = _query.raycast(first, glm::value_ptr(start), glm::value_ptr(end), &filter, 0, &hit);
    return dtStatusSucceed(status) && hit.t > 1 &&
           std::all_of(crossed.begin(), crossed.begin() + hit.pathCount,
                       [&](dtPolyRef polygon) { return CostOf(polygon, filter) <= maxCost; });
}

float NavMesh::CostOf(dtPolyRef polygon, const dtQueryFilter& filter) const {
    unsigned char area = 0;
    _mesh.getPolyArea(polygon, &area);
    return filter.getAreaCost(area);
}

}  // namespace engine
