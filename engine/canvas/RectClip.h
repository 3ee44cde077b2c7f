#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

/// Cuts off whatever its children draw, and the touches that they catch, outside its rectangle.
class RectClip final : public RectComponent {
public:
    static void Describe(Type<RectClip>& type);

    /// In the node's space.
    Rect Area() const { return _padding.Inside(Transform().LocalRect()); }

private:
    Margins _padding;
};

}  // namespace engine
