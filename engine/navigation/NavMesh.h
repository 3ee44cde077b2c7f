#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavChanges.h"
#include "engine/navigation/NavFilter.h"
#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavHit.h"
#include "engine/navigation/NavPath.h"

namespace engine {

/// The polygons of one agent type on one set of areas, in tiles that are rebuilt when an obstacle changes.
/// Private to the engine.
class NavMesh {
public:
    NavMesh(const NavAgent& agent, NavGrid grid);

    /// Rebuilds the tiles that the changes touch. Call it before a query.
    void Update(const NavChanges& changes);

    bool Sample(Vec3 point, float maxDistance, NavHit& hit) const;
    bool FindPath(Vec3 source, Vec3 target, const NavFilter& filter, NavPath& path) const;

private:
    /// In voxels. A layer must stay under 255, and `OffMeshLink::MaxLength` must fit.
    static constexpr int TileSize = 100;

    struct Corner {
        Vec3 Position;
        bool IsLinkEnd = false;
    };

    void MarkDirty(const NavCarving& carving);
    void BuildTile(int tileX, int tileZ);
    Vec3 TileOrigin(int tileX, int tileZ) const;
    void Carve(Vec3 origin, std::span<const unsigned char> levels, std::span<unsigned char> areas) const;

    dtPolyRef FindNearest(Vec3 point, float maxDistance, Vec3& nearest) const;
    void Straighten(std::span<const Corner> corners, const dtQueryFilter& filter, float maxCost, NavPath& path) const;
    bool IsClearLine(Vec3 from, Vec3 to, const dtQueryFilter& filter, float maxCost) const;
    float CostOf(dtPolyRef polygon, const dtQueryFilter& filter) const;

    NavAgent _agent;
    NavGrid _grid;
    int _tilesX, _tilesZ;
    std::vector<bool> _dirtyTiles;
    /// What the tiles were built with.
    NavChanges _applied;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
};

}  // namespace engine
