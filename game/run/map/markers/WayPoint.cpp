/*
 * Declares a way point's data fields: a radius of at least 0, its navigation and its following
 * stops.
 */
#include "game/run/map/markers/WayPoint.h"

#include "game/run/map/markers/MapNavigation.h"

namespace game {

void WayPoint::Describe(engine::Type<WayPoint>& type) {
    type.Field("_radius", &WayPoint::_radius).AtLeast(0);
    type.Field("_navigation", &WayPoint::_navigation);
    type.Field("_nexts", &WayPoint::_nexts);
}

}  // namespace game
