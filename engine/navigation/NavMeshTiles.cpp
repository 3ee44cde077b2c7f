/*
 * Turns the walkable grid into Detour polygons, one square tile at a time. `Update` compares the
 * new links and carvings with `_applied`, marks the tiles that a difference reaches and hands each
 * marked one to `BuildTile`. That copies the tile's cells, lets `Carve` close those too near an
 * obstacle, joins neighbours with `Connect`, has the library trace polygons and adds them to
 * `_mesh`. `_applied` must be up to date before a tile is built, since carvings and links are read
 * from it.
 */
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

// Tiles go through the tile cache's builder but not its queue, which drops obstacles beyond 64 requests or 8 tiles.
namespace engine {
namespace {

// Polygon references share their bits between tile and polygon numbers: 1024 polygons take 10
// bits, and a higher limit leaves fewer for tiles.
constexpr int MaxPolygonsPerTile = 1024;
constexpr int MaxSearchNodes = 2048;
/// How far, in voxels, a polygon's edge may stray from the voxels' outline. Under 1, or a narrow passage that a
/// tile's edge splits lengthwise would vanish on both sides.
constexpr float MaxOutlineError = 0.9f;
/// How far beyond the agent's radius a link's end looks for the mesh.
constexpr float LinkSnapDistance = 0.25f;
// A query filter lets through only polygons with some flag set, so without this one searches would
// find no ground.
constexpr unsigned short WalkableFlag = 1;

/// A layer's cell has a bit for each neighbour that it joins, and above those a bit for each edge of the tile.
void Connect(dtTileCacheLayer& layer, int size, int climb) {
    // The library's own order of sides, -x, +z, +x, -z; its contour tracing reads the bits by it.
    constexpr int StepX[] = {-1, 0, 1, 0}, StepZ[] = {0, 1, 0, -1};
    constexpr int PortalShift = 4;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            const int cell = z * size + x;
            if (layer.areas[cell] == DT_TILECACHE_NULL_AREA) continue;
            for (int side = 0; side < 4; ++side) {
                const int nextX = x + StepX[side], nextZ = z + StepZ[side];
                const int next = nextZ * size + nextX;
                if (nextX < 0 || nextX >= size || nextZ < 0 || nextZ >= size) {
                    // The outer side counts as a portal whether or not a tile lies beyond. At x =
                    // 99, side 2 sets bit 6, or 64.
                    layer.cons[cell] |= 1 << (side + PortalShift);
                } else if (layer.areas[next] != DT_TILECACHE_NULL_AREA &&
                           std::abs(layer.heights[next] - layer.heights[cell]) <= climb) {
                    layer.cons[cell] |= 1 << side;
                }
            }
        }
    }
}

/// The parts of a tile's build that the library allocates.
struct TilePolygons {
    ~TilePolygons() {
        dtFreeTileCacheContourSet(&Allocator, Contours);
        dtFreeTileCachePolyMesh(&Allocator, Mesh);
    }

    // Each step feeds the next: regions go into the layer, contours follow them, polygons fill the
    // contours. The first failure stops the chain, and the destructor frees what was made.
    bool Build(dtTileCacheLayer& layer, int climb) {
        return dtStatusSucceed(dtBuildTileCacheRegions(&Allocator, layer, climb)) &&
               dtStatusSucceed(dtBuildTileCacheContours(&Allocator, layer, climb, MaxOutlineError, *Contours)) &&
               dtStatusSucceed(dtBuildTileCachePolyMesh(&Allocator, *Contours, *Mesh));
    }

    // Must be declared first, because the two initialisers below allocate through it.
    dtTileCacheAlloc Allocator;
    dtTileCacheContourSet* Contours = dtAllocTileCacheContourSet(&Allocator);
    dtTileCachePolyMesh* Mesh = dtAllocTileCachePolyMesh(&Allocator);
};

/// The links, laid out as the library takes them.
struct LinkTables {
    // The tables run in step, one entry for each link but two in `Ends`. Area 1 stands for area
    // number 0, as in the grid's cells.
    LinkTables(std::span<const NavLink> links, const NavGrid& grid, float snapDistance)
        : Radii(links.size(), snapDistance), Flags(links.size(), WalkableFlag), Areas(links.size(), 1) {
        for (const NavLink& link : links) {
            // The library looks for the ground only in the tile that an end lies in.
            Ends.insert(Ends.end(), {grid.Snap(link.Start, snapDistance), grid.Snap(link.End, snapDistance)});
            // The link's index in `_applied.Links`, by which `FindPath` gets from a polygon back
            // to the link.
            Numbers.push_back(static_cast<unsigned>(Numbers.size()));
            Directions.push_back(link.Bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Passes pointers, not copies, so the tables must outlive the call that creates the tile's
    // data.
    void Fill(dtNavMeshCreateParams& tile) const {
        if (Ends.empty()) return;
        tile.offMeshConVerts = glm::value_ptr(Ends[0]);
        tile.offMeshConRad = Radii.data();
        tile.offMeshConFlags = Flags.data();
        tile.offMeshConAreas = Areas.data();
        tile.offMeshConDir = Directions.data();
        tile.offMeshConUserID = Numbers.data();
        tile.offMeshConCount = static_cast<int>(Radii.size());
    }

    std::vector<Vec3> Ends;
    std::vector<float> Radii;
    std::vector<unsigned> Numbers;
    std::vector<unsigned short> Flags;
    std::vector<unsigned char> Areas, Directions;
};

}  // namespace

// The grid is rounded up to whole tiles: 250 voxels across take 3. `_grid` is declared before the
// counts, so it already holds the moved grid when they read it. All tiles start dirty, which makes
// the first `Update` build everything.
NavMesh::NavMesh(const NavAgent& agent, NavGrid grid)
    : _agent(agent),
      _grid(std::move(grid)),
      _tilesX((_grid.Width + TileSize - 1) / TileSize),
      _tilesZ((_grid.Depth + TileSize - 1) / TileSize),
      _dirtyTiles(static_cast<std::size_t>(_tilesX * _tilesZ), true) {
    const dtNavMeshParams layout{.orig = {_grid.Origin.x, _grid.Origin.y, _grid.Origin.z},
                                 .tileWidth = TileSize * agent.VoxelSize,
                                 .tileHeight = TileSize * agent.VoxelSize,
                                 .maxTiles = std::max(_tilesX * _tilesZ, 1),
                                 .maxPolys = MaxPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&layout)) || dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) {
        throw std::runtime_error("A navigation mesh could not be set up.");
    }
}

void NavMesh::Update(const NavChanges& changes) {
    // Tiles refer to links by index in this list, so a change to it can leave any tile's indices
    // stale.
    if (_applied.Links != changes.Links) {
        _applied.Links = changes.Links;
        _dirtyTiles.assign(_dirtyTiles.size(), true);
    }

    const auto isAmong = [](const NavCarving& carving, const std::vector<NavCarving>& others) {
        return std::ranges::any_of(others, [&](const NavCarving& other) { return carving.IsNear(other); });
    };
    // A moved obstacle passes through both loops: its old place is dropped and marked here, its
    // new one added and marked below. A carving still near an applied one changes nothing, and the
    // applied one stays as it was, so slow creep adds up until it counts.
    std::erase_if(_applied.Carvings, [&](const NavCarving& carving) {
        if (isAmong(carving, changes.Carvings)) return false;
        MarkDirty(carving);
        return true;
    });
    for (const NavCarving& carving : changes.Carvings) {
        if (isAmong(carving, _applied.Carvings)) continue;
        _applied.Carvings.push_back(carving);
        MarkDirty(carving);
    }

    // Tiles are numbered row by row: with 3 across, tile 7 is column 1 of row 2. The mark goes
    // even when a build fails, so a failed tile waits for the next change that touches it.
    for (int tile = 0; tile < _tilesX * _tilesZ; ++tile) {
        if (_dirtyTiles[tile]) BuildTile(tile % _tilesX, tile / _tilesX);
        _dirtyTiles[tile] = false;
    }
}

Vec3 NavMesh::TileOrigin(int tileX, int tileZ) const {
    return _grid.Origin + Vec3(tileX, 0, tileZ) * (TileSize * _agent.VoxelSize);
}

void NavMesh::MarkDirty(const NavCarving& carving) {
    const float halfTile = TileSize * _agent.VoxelSize / 2;
    for (int tile = 0; tile < _tilesX * _tilesZ; ++tile) {
        const Vec3 origin = TileOrigin(tile % _tilesX, tile / _tilesX);
        // Poses the tile as a square carving to borrow its distance test. The agent's radius is
        // added because carving reaches that far past the obstacle.
        const NavCarving square{.Center = Vec2(origin.x, origin.z) + halfTile, .HalfSize = Vec2(halfTile)};
        if (square.DistanceTo(carving.Center) <= carving.Reach() + _agent.Radius) _dirtyTiles[tile] = true;
    }
}

void NavMesh::Carve(Vec3 origin, std::span<const unsigned char> levels, std::span<unsigned char> areas) const {
    const float voxel = _agent.VoxelSize;
    const Vec2 corner{origin.x, origin.z};
    for (const NavCarving& carving : _applied.Carvings) {
        const Vec2 axis = glm::abs(carving.AxisX);
        // The box that bounds the turned shape. Its second axis is the first turned by a right
        // angle, hence the swapped parts: an axis of (0.6, 0.8) with half sizes 2 and 1 gives 2 by
        // 2.2, before the radius.
        const Vec2 extents = axis * carving.HalfSize.x + Vec2(axis.y, axis.x) * carving.HalfSize.y + carving.Radius;
        const Vec2 min = (carving.Center - extents - _agent.Radius - corner) / voxel;
        const Vec2 max = (carving.Center + extents + _agent.Radius - corner) / voxel;
        for (int z = std::max(FloorToInt(min.y), 0); z < std::min(CeilToInt(max.y), TileSize); ++z) {
            for (int x = std::max(FloorToInt(min.x), 0); x < std::min(CeilToInt(max.x), TileSize); ++x) {
                const auto cell = static_cast<std::size_t>(z * TileSize + x);
                const float height = origin.y + levels[cell] * voxel;
                // Spares floors above the obstacle and those where it hangs clear of the agent's
                // head: with a height of 1, a bottom at 1.5 over a floor at 0 cuts nothing.
                if (height > carving.Top || height + _agent.Height < carving.Bottom) continue;
                if (carving.DistanceTo(corner + (Vec2(x, z) + 0.5f) * voxel) < _agent.Radius) {
                    areas[cell] = DT_TILECACHE_NULL_AREA;
                }
            }
        }
    }
}

void NavMesh::BuildTile(int tileX, int tileZ) {
    // The library takes no second tile at an occupied place, so the old one goes first. After an
    // early return below, the place stays empty.
    if (const dtTileRef old = _mesh.getTileRefAt(tileX, tileZ, 0)) _mesh.removeTile(old, nullptr, nullptr);

    std::array<unsigned char, TileSize * TileSize> levels{}, areas{}, connections{}, regions{};
    // At the grid's far edge a tile is only partly covered; the rest keeps area 0, which is
    // closed.
    for (int z = 0; z < std::min(TileSize, _grid.Depth - tileZ * TileSize); ++z) {
        for (int x = 0; x < std::min(TileSize, _grid.Width - tileX * TileSize); ++x) {
            const NavGrid::Cell& cell = _grid.At(tileX * TileSize + x, tileZ * TileSize + z);
            levels[z * TileSize + x] = cell.Level;
            areas[z * TileSize + x] = cell.Area;
        }
    }
    const Vec3 origin = TileOrigin(tileX, tileZ);
    Carve(origin, levels, areas);
    if (std::ranges::max(areas) == DT_TILECACHE_NULL_AREA) return;

    const float voxel = _agent.VoxelSize;
    const int climb = RoundToInt(_agent.StepHeight / voxel);
    dtTileCacheLayerHeader header{.width = TileSize, .height = TileSize};
    dtTileCacheLayer layer{&header, 0, levels.data(), areas.data(), connections.data(), regions.data()};
    Connect(layer, TileSize, climb);
    TilePolygons polygons;
    if (!polygons.Build(layer, climb)) return Log::Error("Navigation tile {}, {} is too intricate.", tileX, tileZ);
    const dtTileCachePolyMesh& mesh = *polygons.Mesh;
    // The library refuses a tile without polygons, which would be logged below as an error.
    if (mesh.npolys == 0) return;
    std::fill_n(mesh.flags, mesh.npolys, WalkableFlag);

    const Vec3 far = origin + Vec3(TileSize, std::ranges::max(levels) + 1, TileSize) * voxel;
    dtNavMeshCreateParams tile{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = DT_VERTS_PER_POLYGON,
                               .tileX = tileX,
                               .tileY = tileZ,
                               .bmin = {origin.x, origin.y, origin.z},
                               .bmax = {far.x, far.y, far.z},
                               .walkableHeight = _agent.Height,
                               .walkableRadius = _agent.Radius,
                               .walkableClimb = _agent.StepHeight,
                               .cs = voxel,
                               .ch = voxel};
    // Each tile is offered all the links, and the library keeps those that start in it.
    const LinkTables links(_applied.Links, _grid, _agent.Radius + LinkSnapDistance);
    links.Fill(tile);

    unsigned char* data = nullptr;
    int size = 0;
    // Once added, the data belongs to the mesh, which frees it with the tile. Until then it must
    // be freed here, and it is still null if it was never made.
    if (!dtCreateNavMeshData(&tile, &data, &size) ||
        dtStatusFailed(_mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        Log::Error("Navigation tile {}, {} could not be built.", tileX, tileZ);
    }
}

}  // namespace engine
