/*
 * Builds a mesh the first time a set of areas is asked for and keeps it; each later query only
 * brings it up to date with the current obstacles and links.
 */
#include "engine/navigation/NavData.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"

namespace engine {

NavData::NavData(const NavAgent& agent, std::vector<NavSource> sources, const Bounds& bounds)
    : _agent(agent), _sources(std::move(sources)), _bounds(bounds) {}

NavData::~NavData() = default;

NavMesh& NavData::MeshOf(std::uint32_t areaMask) {
    auto entry = std::ranges::find(_meshes, areaMask, [](const auto& built) { return built.first; });
    if (entry == _meshes.end()) {
        // Held by pointer, so references handed out earlier survive the list's growth.
        entry = _meshes.emplace(entry, areaMask,
                                std::make_unique<NavMesh>(_agent, NavGrid::Build(_agent, _sources, _bounds, areaMask)));
    }
    entry->second->Update(NavChanges::Current());
    return *entry->second;
}

}  // namespace engine
