#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace engine {

class Mesh;
class Node;

/// One piece of geometry that navigation is built from.
struct NavSource {
    static NavSource FromMesh(const Mesh& mesh, const Mat4& localToWorld, int area);
    /// Appends a source for every enabled, solid collider on those layers below `root`, except in the ignored trees.
    static void Collect(const Node& root, LayerMask layers, int area, std::span<const Ref<Node>> ignored,
                        std::vector<NavSource>& sources);

    /// Three world points for each triangle. A source that is not walkable blocks its whole convex outline.
    std::vector<Vec3> Triangles;
    int Area = 0;
};

}  // namespace engine
