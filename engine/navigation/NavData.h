#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/navigation/NavSettings.h"
#include "engine/navigation/NavSource.h"

namespace engine {

class NavMesh;

/// The navigation of one agent type inside a box. It holds a mesh for each set of areas that filters ask for (ground
/// and flight, say), built at the first query, so making one costs next to nothing. A mesh has a single storey.
class NavData {
public:
    /// `bounds` is in world space.
    NavData(const NavAgent& agent, std::vector<NavSource> sources, const Bounds& bounds);
    ~NavData();

    int AgentType() const { return _agent.Type; }

private:
    friend class Navigation;

    NavMesh& MeshOf(std::uint32_t areaMask);

    NavAgent _agent;
    std::vector<NavSource> _sources;
    Bounds _bounds;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<NavMesh>>> _meshes;
};

}  // namespace engine
