/*
 * Clamps what the node's content asks for between a minimum and a maximum; callers check Fits
 * first, since FittedSize ignores the switches for each axis.
 */
#include "engine/canvas/layout/SizeFitter.h"

#include "engine/canvas/layout/Layout.h"

namespace engine {

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::_width);
    type.Field("height", &SizeFitter::_height);
    type.Field("min", &SizeFitter::_min);
    type.Field("max", &SizeFitter::_max);
}

float SizeFitter::FittedSize(int axis) const {
    return Clamp(Layout::PreferredSize(GetNode(), axis), _min[axis], _max[axis]);
}

}  // namespace engine
