#pragma once

#include "engine/core/Gradient.h"
#include "engine/core/Value.h"
#include "engine/render/models/Surface.h"

namespace engine::parts {

/// What a surface is covered with.
struct Paint {
    Gradient Colors;
    float Gloss = 0, Glow = 0;
};

/// The named paints of a model, then those of each model that it uses: the first that has a name wins.
using Palettes = std::vector<const Value*>;

/// The paint that an object's "color", "gloss" and "glow" make of the one before.
Paint Repaint(Paint paint, const Value& object, const Palettes& palettes);

/// A piece of a part in one paint.
struct Patch {
    Surface Triangles;
    Paint Coat;
    /// Where a corner lies in the paint's gradient.
    Field Share;
};

/// Covers a part's surface, with its "bands" and "spots". `scale` is how much larger it will be in the world.
std::vector<Patch> PaintPart(const Surface& surface, const Value& part, const Paint& paint, const Palettes& palettes,
                             float scale, float detail);

}  // namespace engine::parts
