/*
 * Darkens each vertex by how much of the mesh stands over it. The triangles are first reduced to
 * discs, then every vertex sums what those discs cover of its view outward. Only colours are
 * written, so the order of vertices does not matter; normals, colours and finishes must run
 * parallel to the positions.
 */
#include "engine/render/models/Occlusion.h"

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// A larger mesh is sampled, so that the cost grows only with its vertices.
constexpr std::size_t MostOccluders = 700;
/// What lies this low over a vertex's horizon is taken for its own surface.
constexpr float Horizon = 0.2f;

struct Disc {
    Vec3 Center, Normal;
    float Area;
};

std::vector<Disc> Occluders(const MeshData& mesh) {
    // Odd, so that it takes turns between the first and second triangles of pairs: 1500 triangles
    // give 2 | 1 = 3, and 500 are taken.
    const std::size_t count = mesh.Indices.size() / 3, stride = (count / MostOccluders) | 1;
    std::vector<Disc> discs;
    for (std::size_t t = 0; t < count; t += stride) {
        const Vec3 a = mesh.Positions[mesh.Indices[t * 3]], b = mesh.Positions[mesh.Indices[t * 3 + 1]];
        const Vec3 c = mesh.Positions[mesh.Indices[t * 3 + 2]], facing = Cross(b - a, c - a);
        // A triangle without area has no direction to normalize. The stride lets a disc stand for
        // the skipped triangles too.
        if (SqrLength(facing) > 0)
            discs.push_back({(a + b + c) / 3.f, glm::normalize(facing), Length(facing) / 2 * stride});
    }
    return discs;
}

}  // namespace

void BakeOcclusion(MeshData& mesh, float strength) {
    if (strength <= 0) return;
    const std::vector<Disc> discs = Occluders(mesh);
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const Vec3 position = mesh.Positions[i], normal = mesh.Normals[i];
        float covered = 0;
        for (const Disc& disc : discs) {
            const Vec3 toDisc = disc.Center - position;
            const float rise = Dot(toDisc, normal);
            // Skips discs behind the surface or level with it, which also keeps the distance below
            // from being zero.
            if (rise <= 1e-3f) continue;
            const float distance = Length(toDisc);
            covered += std::max(rise / distance - Horizon, 0.f) * std::abs(Dot(toDisc, disc.Normal)) / distance *
                       disc.Area / (Pi * distance * distance + disc.Area);
        }
        // A vertex with full glow, 255, is not darkened at all.
        const float amount = Clamp01(covered * 1.5f) * strength * (1 - mesh.Finishes[i].Glow / 255.f);
        const Color color = mesh.Colors[i].ToColor();
        const Color deep = color * Color{0.42f + 0.26f * color.r, 0.38f + 0.26f * color.g, 0.5f + 0.24f * color.b, 1};
        mesh.Colors[i] = LerpUnclamped(color, deep, amount);
    }
}

}  // namespace engine
