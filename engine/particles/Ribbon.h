#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// What lines and trails share: a band through some points, whose width and colour may change along it.
/// The fields in content are the public ones in camelCase.
class Ribbon : public Renderer {
public:
    /// `Local` faces the node's z axis; `Flat` lies level.
    enum class FacingType { Camera, Local, Flat };

    static void Describe(Type<Ribbon>& type);

    float Width = 0.2f;
    /// A factor from the first point (0) to the last (1). An empty one changes nothing.
    Curve WidthOverLength;
    Color StartColor = Color::White, EndColor = Color::White;
    FacingType Facing = FacingType::Camera;
    /// Its u runs along the band, its v across.
    Ref<Sprite> Picture;  // "sprite"

protected:
    /// The points are in the world.
    void DrawBand(DrawList& list, std::span<const Vec3> points, bool closed) const;
    Bounds BoundsOf(std::span<const Vec3> points) const;
};

}  // namespace engine
