#pragma once

#include "engine/particles/Ribbon.h"

namespace engine {

/// Draws a band through given points. Its width is in world units. Without a material it draws nothing.
class LineRenderer : public Ribbon {
public:
    static void Describe(Type<LineRenderer>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// In the node's space, unless `WorldSpace`.
    std::vector<Vec3> Points;
    bool WorldSpace = false;
    /// Joins the last point to the first.
    bool Loop = false;

private:
    std::span<const Vec3> WorldPoints() const;
};

}  // namespace engine
