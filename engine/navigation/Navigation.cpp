/*
 * Keeps the navigation data in use and puts each query to those that serve the filter's agent type
 * and areas. `Add` gives the number that `Remove` later takes.
 */
#include "engine/navigation/Navigation.h"

#include <map>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

using Instances = std::map<NavInstance, std::shared_ptr<NavData>>;

Instances& InUse() {
    static auto& instances = *new Instances;  // Never freed: scenes close during shutdown too.
    return instances;
}

bool Serves(const NavData& data, const NavFilter& filter) {
    return data.AgentType() == filter.AgentType && filter.AreaMask != 0;
}

}  // namespace

NavInstance Navigation::Add(std::shared_ptr<NavData> data) {
    // Numbers start at 1 and are not reused, so a stale one removes nothing.
    static int lastInstance = 0;
    const auto instance = static_cast<NavInstance>(++lastInstance);
    InUse().emplace(instance, std::move(data));
    return instance;
}

void Navigation::Remove(NavInstance instance) {
    InUse().erase(instance);
}

bool Navigation::SamplePosition(Vec3 point, NavHit& hit, float maxDistance, const NavFilter& filter) {
    // With no mesh in reach, the caller gets its own point back at infinite distance. On a tie the
    // earlier candidate stays.
    hit = {.Position = point};
    for (const auto& [instance, data] : InUse()) {
        NavHit candidate;
        if (!Serves(*data, filter) || !data->MeshOf(filter.AreaMask).Sample(point, maxDistance, candidate)) continue;
        if (candidate.Distance < hit.Distance) hit = candidate;
    }
    return hit.Distance < Infinity;
}

bool Navigation::CalculatePath(Vec3 source, Vec3 target, const NavFilter& filter, NavPath& path) {
    // `FindPath` appends to the corners, so they must be emptied first. The first data to answer
    // wins, even with a partial path.
    path.Clear();
    for (const auto& [instance, data] : InUse()) {
        if (Serves(*data, filter) && data->MeshOf(filter.AreaMask).FindPath(source, target, filter, path)) return true;
    }
    return false;
}

}  // namespace engine
