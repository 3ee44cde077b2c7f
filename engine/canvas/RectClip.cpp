/*
 * Exposes the padding by which Area insets the clip's rectangle.
 */
#include "engine/canvas/RectClip.h"

namespace engine {

void RectClip::Describe(Type<RectClip>& type) {
    type.Field("padding", &RectClip::_padding);
}

}  // namespace engine
