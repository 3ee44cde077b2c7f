/*
 * Lists where the copies of a graphic go, as signs to multiply the distance by.
 */
#include "engine/canvas/graphics/GraphicShadow.h"

namespace engine {

void GraphicShadow::Describe(Type<GraphicShadow>& type) {
    type.Field("color", &GraphicShadow::_color);
    type.Field("distance", &GraphicShadow::_distance);
}

std::span<const Vec2> GraphicShadow::Directions() const {
    static const Vec2 directions[] = {{1, 1}};
    return directions;
}

std::span<const Vec2> GraphicOutline::Directions() const {
    // A distance of 4, -6 puts copies at 4, -6 and 4, 6 and -4, -6 and -4, 6.
    static const Vec2 directions[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    return directions;
}

}  // namespace engine
