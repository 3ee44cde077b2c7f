/*
 * Gathers world-space triangles for the grid, either from one mesh or from the colliders below a
 * node.
 */
#include "engine/navigation/NavSource.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

NavSource NavSource::FromMesh(const Mesh& mesh, const Mat4& localToWorld, int area) {
    NavSource source{.Area = area};
    for (const int index : mesh.Triangles()) {
        // The 1 makes the matrix's translation count. Shared vertices are repeated, so 36 indices
        // give 36 points.
        source.Triangles.emplace_back(localToWorld * Vec4(mesh.Vertices()[static_cast<std::size_t>(index)], 1));
    }
    return source;
}

void NavSource::Collect(const Node& root, LayerMask layers, int area, std::span<const Ref<Node>> ignored,
                        std::vector<NavSource>& sources) {
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        const Node& node = collider->GetNode();
        if (!collider->IsEnabled() || collider->IsTrigger() || !layers.Has(node.Layer())) continue;
        // A reference that tests false is passed over and excludes nothing.
        if (std::ranges::any_of(ignored, [&](const Ref<Node>& tree) { return tree && node.IsChildOf(*tree); }))
            continue;
        // The new source is filled in place, after those already in the list.
        collider->AppendTriangles(sources.emplace_back(NavSource{.Area = area}).Triangles);
    }
}

}  // namespace engine
