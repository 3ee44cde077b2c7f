#include "game/run/rooms/terrain/Contours.h"

#include <array>
#include <unordered_map>

namespace game::Contours {

using namespace engine;

namespace {

/// A square of the lattice, clockwise from above.
constexpr Cell Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr float RoughnessFrequency = 1.5f;
/// How much lighter and darker an edge's colours get along it.
constexpr float Mottle = 0.22f;

/// The part of a lattice square that is inside the shape, clockwise.
struct Piece {
    struct Point {
        Vec2 Position;
        /// Names the lattice edge where the outline crosses; -1 for a corner of the square.
        int Crossing = -1;
    };

    Piece(const DistanceField& shape, Cell square) {
        for (int side = 0; side < 4; ++side) {
            const Cell from = square + Corners[side], to = square + Corners[(side + 1) % 4];
            if (shape[from] < 0) Points[Count++] = {shape.PositionOf(from)};
            if ((shape[from] < 0) == (shape[to] < 0)) continue;
            // From the lower end, so that both squares at this edge find the very same point.
            const Cell low = glm::min(from, to), high = glm::max(from, to);
            const float part = shape[low] / (shape[low] - shape[high]);
            Points[Count++] = {Lerp(shape.PositionOf(low), shape.PositionOf(high), part),
                               shape.Samples().IndexOf(low) * 2 + side % 2};
        }
    }

    std::array<Point, 6> Points;
    int Count = 0;
};

CellRect SquaresOf(const DistanceField& shape) {
    return {{}, shape.Samples().Max - 1};
}

int CornersInside(const DistanceField& shape, Cell square) {
    int count = 0;
    for (const Cell& corner : Corners) count += shape[square + corner] < 0;
    return count;
}

template <class Visit>
void ForEachPieceOfOutline(const DistanceField& shape, Visit visit) {
    const CellRect squares = SquaresOf(shape);
    for (Cell square; square.y < squares.Max.y; ++square.y) {
        for (square.x = 0; square.x < squares.Max.x; ++square.x) {
            if (CornersInside(shape, square) % 4 != 0) visit(Piece(shape, square));
        }
    }
}

int AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Color color) {
    mesh.Positions.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Colors.emplace_back(color);
    return static_cast<int>(mesh.Positions.size()) - 1;
}

/// From -1 to 1, roughly.
float Noise(Vec2 point, float layer) {
    return (PerlinNoise(point.x * RoughnessFrequency + layer * 7.3f, point.y * RoughnessFrequency - layer * 3.1f) -
            0.5f) *
           3;
}

/// Adds a vertex for each point of the profile, and answers the first one's index.
int AddRib(MeshData& mesh, Vec2 point, Vec2 outward, const Profile& profile) {
    const int first = static_cast<int>(mesh.Positions.size());
    const Vec3 base{point.x, 0, point.y}, out{outward.x, 0, outward.y};
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& ring = profile[i];
        const ProfilePoint &before = profile[i > 0 ? i - 1 : i], &after = profile[i + 1 < profile.size() ? i + 1 : i];
        const Vec3 normal = Normalized(out * (before.Height - after.Height) + Up * (after.Out - before.Out));
        // Rings that lie close together wander alike, so that they do not cross.
        const float wander = Noise(point, ring.Height * 0.08f);
        const Vec3 position = base + out * ring.Out + Up * ring.Height + normal * (wander * ring.Roughness);
        const float light = ring.Roughness > 0 ? 1 + wander * Mottle / 2 : 1;
        AddVertex(mesh, position, normal, (ring.Color * light).WithAlpha(1));
    }
    return first;
}

}  // namespace

void Fill(const DistanceField& shape, float height, Color color, MeshData& mesh) {
    const auto addFan = [&](int count, auto pointAt) {
        for (int i = 0; i < count; ++i) {
            const Vec2 point = pointAt(i);
            const int vertex = AddVertex(mesh, {point.x, height, point.y}, Up, color);
            if (i >= 2) mesh.Indices.insert(mesh.Indices.end(), {vertex - i, vertex - 1, vertex});
        }
    };
    // Blocks overlap by a hair: their corners meet other blocks' sides, where rounding would leave pinholes.
    constexpr float Overlap = 0.002f;
    for (const CellRect& block :
         SquaresOf(shape).Cover([&](Cell square) { return CornersInside(shape, square) == 4; })) {
        addFan(4, [&](int i) {
            return shape.PositionOf(block.Min + block.Size() * Corners[i]) + Vec2(Corners[i] * 2 - 1) * Overlap;
        });
    }
    ForEachPieceOfOutline(
        shape, [&](const Piece& piece) { addFan(piece.Count, [&](int i) { return piece.Points[i].Position; }); });
}

void Sweep(const DistanceField& shape, const Profile& profile, MeshData& mesh) {
    std::unordered_map<int, int> ribs;
    const auto ribAt = [&](const Piece::Point& point) {
        const auto [rib, isNew] = ribs.try_emplace(point.Crossing);
        if (isNew) rib->second = AddRib(mesh, point.Position, shape.OutwardAt(point.Position), profile);
        return rib->second;
    };
    ForEachPieceOfOutline(shape, [&](const Piece& piece) {
        for (int i = 0; i < piece.Count; ++i) {
            const Piece::Point &from = piece.Points[i], &to = piece.Points[(i + 1) % piece.Count];
            if (from.Crossing < 0 || to.Crossing < 0) continue;
            const int a = ribAt(from), b = ribAt(to);
            for (int ring = 0; ring + 1 < static_cast<int>(profile.size()); ++ring) {
                mesh.Indices.insert(mesh.Indices.end(),
                                    {a + ring, a + ring + 1, b + ring + 1, a + ring, b + ring + 1, b + ring});
            }
        }
    });
}

}  // namespace game::Contours
