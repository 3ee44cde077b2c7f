#pragma once

#include <memory>

#include "engine/navigation/NavData.h"
#include "engine/navigation/NavFilter.h"
#include "engine/navigation/NavHit.h"
#include "engine/navigation/NavPath.h"

namespace engine {

/// Names navigation data that was added. The default names none.
enum class NavInstance { None };

/// Nearest points and paths on the navigation data in use. A query sees obstacles and links as they stand at the
/// call. Input that makes no sense gives a miss.
class Navigation {
public:
    static NavInstance Add(std::shared_ptr<NavData> data);
    /// Ignores one that is gone already.
    static void Remove(NavInstance instance);

    /// After a miss the hit is at the given point.
    static bool SamplePosition(Vec3 point, NavHit& hit, float maxDistance, const NavFilter& filter);
    /// True for a complete or partial path. Both ends are first moved onto the mesh, by a few units at most.
    static bool CalculatePath(Vec3 source, Vec3 target, const NavFilter& filter, NavPath& path);
};

}  // namespace engine
