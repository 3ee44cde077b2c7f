#pragma once

#include <array>

#include "engine/render/DrawList.h"

namespace engine {

/// Items that one call draws.
struct Batch {
    /// The first of them; the rest have its style and mesh.
    const DrawList::Item* Item = nullptr;
    /// In the batcher's indices. A negative count stands for all the mesh's own.
    int FirstIndex = 0, IndexCount = -1;
    /// In the batcher's matrix rows, three to a matrix.
    int FirstRow = 0, MatrixCount = 0;
    int Copies = 1;
    bool Mirrored = false;
    /// The colour that shows where something hides it. Zero for most.
    Vec4 SeeThrough;
    Bounds Box;
};

/// Puts a list's items in drawing order, and joins those of one style.
///
/// A see-through item may join an earlier batch as long as nothing between the two covers the same part of the picture,
/// which is judged on a coarse grid. Things that only add light may pass each other freely. In a view so crowded that
/// this still leaves too many draws, things of one sorting order and queue give up their order by distance.
class Batcher {
public:
    void Build(const DrawList& list, const Mat4& viewProjection);

    std::span<const Batch> Opaque() const { return std::span(_batches).first(_opaqueCount); }
    std::span<const Batch> Blended() const { return std::span(_batches).subspan(_opaqueCount); }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Vec4> Rows() const { return _rows; }

private:
    static constexpr int Columns = 32, GridRows = 56;
    struct Entry {
        const DrawList::Item* Item = nullptr;
        Vec4 SeeThrough;
        bool Opaque = false, Mirrored = false;
        int BatchIndex = 0;
    };
    /// The last batch that touches a cell, and the last of them that does more than add light.
    struct Cell {
        int Last = 0, LastCovering = 0;
    };

    void Order(const DrawList& list);
    void JoinAll(const DrawList& list, const Mat4& viewProjection);
    void JoinBlendedLoosely();
    int Join(const Entry& entry, int earliest);
    int JoinBlended(const Entry& entry, const Rect& area);
    void Gather(const DrawList& list);

    std::vector<Entry> _entries;
    std::vector<Batch> _batches;
    std::size_t _opaqueCount = 0;
    std::array<Cell, Columns * GridRows> _cells;
    std::vector<int> _indices;
    std::vector<Vec4> _rows;
};

/// The part of the picture, from 0 to 1, that a box can cover.
Rect ProjectedArea(const Bounds& box, const Mat4& viewProjection);

}  // namespace engine
