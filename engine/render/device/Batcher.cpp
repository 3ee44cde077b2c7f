/*
 * Turns a draw list into batches that are each one draw, with their indices and matrices laid out
 * in shared arrays. `Build` orders the entries, joins each to a matching batch or opens a new one,
 * and then gathers the data by batch. Solid items may join across their whole queue, while blended
 * ones join only where the order on overlapping parts of the screen survives. Entries and batches
 * point into the list's items, so the list must stay unchanged while they are in use.
 */
#include "engine/render/device/Batcher.h"

#include "engine/render/Mesh.h"
#include "engine/render/device/Programs.h"
#include "engine/render/device/StyleValues.h"

namespace engine {
namespace {

const PropertyId DstBlendId("_DstBlend"), SeeThroughId("_SeeThroughColor");

/// More see-through draws than this make a view crowded.
constexpr std::size_t MostExactBatches = 28;

using Item = DrawList::Item;

// Whole meshes are batched as copies with matrices of their own, whereas parts of meshes and loose
// quads have their indices copied into one run.
bool IsWholeMesh(const Item& item) {
    return item.Shape && item.Options.IndexCount < 0;
}

/// Every character draws with its own copies of its materials.
bool AreAlike(const Material& a, const Material& b) {
    return &a == &b ||
           (a.GetShader() == b.GetShader() && a.Keywords() == b.Keywords() && a.Properties() == b.Properties());
}

bool HaveOneStyle(const DrawStyle& a, const DrawStyle& b) {
    // The surfaces can be dereferenced because `Order` leaves out items without one.
    return a.Picture == b.Picture && a.Clip == b.Clip && a.Stencil == b.Stencil && AreAlike(*a.Surface, *b.Surface) &&
           (a.Properties == b.Properties || (a.Properties && b.Properties && *a.Properties == *b.Properties));
}

bool CanShareDraw(const Item& a, const Item& b) {
    return a.Shape == b.Shape && a.MatrixCount == b.MatrixCount && IsWholeMesh(a) == IsWholeMesh(b) &&
           a.Options.CastsShadows == b.Options.CastsShadows && a.Options.ReceivesShadows == b.Options.ReceivesShadows &&
           HaveOneStyle(a.Style, b.Style);
}

Bounds BoxOf(const Item& item, const DrawList& list) {
    if (item.Shape || item.VertexCount == 0) return item.Box;
    // Loose quads are measured by their vertices.
    const std::span<const Vertex> vertices = list.Vertices().subspan(item.FirstVertex, item.VertexCount);
    Bounds box{vertices[0].Position, vertices[0].Position};
    for (const Vertex& vertex : vertices) box.Encapsulate(vertex.Position);
    return box;
}

}  // namespace

Rect ProjectedArea(const Bounds& box, const Mat4& viewProjection) {
    Vec2 low(Infinity), high(-Infinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(box.Min, box.Max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // A corner level with or behind the eye has no usable projection, so the box counts as
        // covering the whole screen. Written this way round, the test catches NaN too.
        if (!(clip.w > 0)) return {0, 0, 1, 1};
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    }
    // Maps -1 to 1 onto 0 to 1, so that -0.5 becomes 0.25.
    return Rect::FromMinMax(low * 0.5f + 0.5f, high * 0.5f + 0.5f);
}

void Batcher::Build(const DrawList& list, const Mat4& viewProjection) {
    Order(list);
    JoinAll(list, viewProjection);
    // A list without a camera keeps its exact order, however many batches that takes.
    if (list.GetCamera() && Blended().size() > MostExactBatches) JoinBlendedLoosely();
    Gather(list);
}

void Batcher::JoinAll(const DrawList& list, const Mat4& viewProjection) {
    _batches.clear();
    _opaqueCount = 0;
    _cells.fill({});

    int queueStart = 0;
    const Entry* previous = nullptr;
    for (Entry& entry : _entries) {
        if (entry.Opaque) {
            // A new queue may not join batches of the one before, or its items would be drawn too
            // early.
            if (previous && previous->Item->Queue != entry.Item->Queue) queueStart = static_cast<int>(_batches.size());
            entry.BatchIndex = Join(entry, queueStart);
            _opaqueCount = _batches.size();
        } else {
            entry.BatchIndex = JoinBlended(entry, ProjectedArea(BoxOf(*entry.Item, list), viewProjection));
        }
        previous = &entry;
    }
}

void Batcher::JoinBlendedLoosely() {
    // Only the blended batches are thrown away; solid entries keep their batches and indices.
    _batches.resize(_opaqueCount);
    int layerStart = 0;
    const Entry* previous = nullptr;
    for (Entry& entry : _entries) {
        if (entry.Opaque) continue;
        const Item& item = *entry.Item;
        const bool sameLayer =
            previous && previous->Item->SortingOrder == item.SortingOrder && previous->Item->Queue == item.Queue;
        if (!sameLayer) layerStart = static_cast<int>(_batches.size());
        // The pieces of one thing, such as a health bar, share a depth and keep their order.
        entry.BatchIndex =
            Join(entry, sameLayer && previous->Item->Depth == item.Depth ? previous->BatchIndex : layerStart);
        previous = &entry;
    }
}

void Batcher::Order(const DrawList& list) {
    _entries.clear();
    for (const Item& item : list.Items()) {
        if (!item.Style.Surface || !item.Style.Surface->GetShader()) continue;
        Entry& entry = _entries.emplace_back(&item);
        // Without a camera everything counts as blended, so the items stay in the order of the
        // list.
        entry.Opaque = list.GetCamera() && item.Queue <= RenderQueue::LastOpaque;
        // A negative determinant means that the matrix mirrors, which reverses the winding of the
        // triangles, so `Join` keeps such items apart.
        entry.Mirrored = item.Shape && glm::determinant(glm::mat3(list.Matrices()[item.FirstMatrix])) < 0;
        const PropertyBlock::Entry* color = entry.Opaque ? FindProperty(item.Style, SeeThroughId) : nullptr;
        if (color && color->Numbers.w > 0) entry.SeeThrough = color->Numbers;
    }
    if (!list.GetCamera()) return;
    // Solid things go from near to far, so that hidden pixels are not shaded; creatures go before what may hide them.
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        // Blended things go from far to near within their sorting order and queue. The item's
        // address settles ties in the order of the list.
        const Item& item = *entry.Item;
        return entry.Opaque ? std::tuple(0, item.Queue, entry.SeeThrough.w > 0 ? 0 : 1, item.Depth, &item)
                            : std::tuple(1, item.SortingOrder, item.Queue, -item.Depth, &item);
    });
}

int Batcher::Join(const Entry& entry, int earliest) {
    const Item& item = *entry.Item;
    // The first match wins, so an item lands in the oldest batch that `earliest` permits.
    for (int i = earliest; i < std::ssize(_batches); ++i) {
        Batch& batch = _batches[i];
        if (!CanShareDraw(*batch.Item, item) || batch.Mirrored != entry.Mirrored) continue;
        if (IsWholeMesh(item)) {
            // All copies in a batch share one limit on matrices. Were it 64, items of 20 matrices
            // would fit three times, since a fourth would need 80.
            if ((batch.Copies + 1) * item.MatrixCount > MaxMatrices) continue;
            ++batch.Copies;
        }
        batch.Box.Encapsulate(item.Box.Min);
        batch.Box.Encapsulate(item.Box.Max);
        return i;
    }
    _batches.push_back({.Item = &item, .Mirrored = entry.Mirrored, .SeeThrough = entry.SeeThrough, .Box = item.Box});
    return static_cast<int>(_batches.size()) - 1;
}

int Batcher::JoinBlended(const Entry& entry, const Rect& area) {
    // With 8 columns, a share of 0.5 gives cell 4, and 1.0 gives 8, which is clamped to 7. What
    // lies off the screen counts toward the cells at the edge.
    const auto cell = [](float share, int count) { return std::clamp(ToInt(share * count), 0, count - 1); };
    const int left = cell(area.x, Columns), right = cell(area.Max().x, Columns);
    const int bottom = cell(area.y, GridRows), top = cell(area.Max().y, GridRows);
    const auto eachCell = [&](auto visit) {
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) visit(_cells[y * Columns + x]);
        }
    };

    const bool addsLight = StateOf(entry.Item->Style, DstBlendId, BlendFactor::Zero) == BlendFactor::One;
    int earliest = static_cast<int>(_opaqueCount);
    // Joining a batch older than the last one in a touched cell would put this item beneath what
    // it should cover: if the cells hold 5 and 7, the search starts at 7. Added light sums to the
    // same in either order, so it need only stay behind the last batch that covers.
    eachCell([&](const Cell& c) { earliest = std::max(earliest, addsLight ? c.LastCovering : c.Last); });
    const int index = Join(entry, earliest);
    eachCell([&](Cell& c) {
        // Added light may have joined a batch older than the cell's last one, so the mark must not
        // go back. A covering item never lands before the last one, so its index can be stored as
        // it is.
        c.Last = std::max(c.Last, index);
        if (!addsLight) c.LastCovering = index;
    });
    return index;
}

void Batcher::Gather(const DrawList& list) {
    // A counting sort by batch, which keeps the order inside each.
    int indexCount = 0, rowCount = 0;
    for (Batch& batch : _batches) batch.IndexCount = 0;
    for (const Entry& entry : _entries) {
        // The negative count of a whole mesh adds nothing here.
        _batches[entry.BatchIndex].IndexCount += std::max(entry.Item->Options.IndexCount, 0);
    }
    for (Batch& batch : _batches) {
        // Each batch starts where the running total stood: counts of 6, 0 and 12 give starts of 0,
        // 6 and 6, and a total of 18.
        batch.FirstIndex = std::exchange(indexCount, indexCount + batch.IndexCount);
        // Three rows are stored for each matrix, as the fourth is not needed for an affine one.
        batch.FirstRow = std::exchange(rowCount, rowCount + batch.Item->MatrixCount * batch.Copies * 3);
        // From here the count serves as the fill position for the second pass, while -1 marks a
        // whole mesh.
        batch.IndexCount = IsWholeMesh(*batch.Item) ? -1 : 0;
    }
    _indices.resize(indexCount);
    _rows.resize(rowCount);

    for (const Entry& entry : _entries) {
        const Item& item = *entry.Item;
        Batch& batch = _batches[entry.BatchIndex];
        if (!IsWholeMesh(item)) {
            const std::span<const int> source = item.Shape ? item.Shape->Triangles() : list.Indices();
            std::ranges::copy(source.subspan(item.Options.FirstIndex, item.Options.IndexCount),
                              _indices.begin() + batch.FirstIndex + batch.IndexCount);
            batch.IndexCount += item.Options.IndexCount;
            // Joined pieces share the matrices of the batch's first item, so those of the others
            // are not stored.
            if (&item != batch.Item) continue;
        }
        for (const Mat4& matrix : list.Matrices().subspan(item.FirstMatrix, item.MatrixCount)) {
            // The matrices are stored by column, so transposing makes the first three entries the
            // rows to copy.
            const Mat4 rows = glm::transpose(matrix);
            std::copy_n(&rows[0], 3, &_rows[batch.FirstRow + batch.MatrixCount++ * 3]);
        }
    }
}

}  // namespace engine
