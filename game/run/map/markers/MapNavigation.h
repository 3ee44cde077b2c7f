#pragma once

#include "engine/scene/Component.h"

namespace game {

class MapInfo;
class WayPoint;

/// The way points of a room.
class MapNavigation : public engine::Component {
public:
    static void Describe(engine::Type<MapNavigation>& type);

    const std::vector<engine::Ref<WayPoint>>& WayPoints() const { return _wayPoints; }
    float PatrolMovementSpeed() const { return _patrolMovementSpeed; }
    /// The room that this lies in.
    game::MapInfo* MapInfo();
    /// Along the ground; the first of equals. Null when there is none.
    WayPoint* ClosestWayPoint(engine::Vec3 position) const;

private:
    engine::Ref<game::MapInfo> _mapInfo;
    std::vector<engine::Ref<WayPoint>> _wayPoints;
    float _patrolMovementSpeed = 1;
};

}  // namespace game
