/*
 * Finds the way point nearest to a position and looks up the room that the navigation belongs to.
 * The room is searched for among the parents on first use and then kept; a search that finds
 * nothing is repeated at the next call.
 */
#include "game/run/map/markers/MapNavigation.h"

#include "game/run/map/MapInfo.h"
#include "game/run/map/markers/WayPoint.h"
#include "toolkit/extensions/Vectors.h"

namespace game {

void MapNavigation::Describe(engine::Type<MapNavigation>& type) {
    type.Field("_wayPoints", &MapNavigation::_wayPoints);
    type.Field("_patrolMovementSpeed", &MapNavigation::_patrolMovementSpeed);
}

MapInfo* MapNavigation::MapInfo() {
    if (!_mapInfo) _mapInfo = GetComponentInParent<game::MapInfo>();
    return _mapInfo;
}

WayPoint* MapNavigation::ClosestWayPoint(engine::Vec3 position) const {
    WayPoint* closest = nullptr;
    float closestSqrDistance = engine::Infinity;
    for (WayPoint* point : _wayPoints) {
        if (!point) continue;
        // Squared distances sort the points just as true ones would, without a root.
        const float sqrDistance = toolkit::Vector3Utils::SqrDistanceXZ(point->Position(), position);
        if (sqrDistance >= closestSqrDistance) continue;
        closest = point;
        closestSqrDistance = sqrDistance;
    }
    return closest;
}

}  // namespace game
