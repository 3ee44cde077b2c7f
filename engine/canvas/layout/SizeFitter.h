#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Gives its rectangle the size that the node's layout group, label or image asks for.
class SizeFitter final : public RectComponent {
public:
    static void Describe(Type<SizeFitter>& type);

    bool Fits(int axis) const { return IsEnabled() && (axis == 0 ? _width : _height); }
    float FittedSize(int axis) const;

private:
    bool _width = false, _height = false;
    Vec2 _min, _max{Infinity};
};

}  // namespace engine
