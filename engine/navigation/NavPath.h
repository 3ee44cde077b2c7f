#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
    PathComplete,
    /// Ends at the reachable point nearest to the target.
    PathPartial,
    PathInvalid,
};

/// The answer to a path query. Keep one and reuse it: it holds on to its memory.
class NavPath {
public:
    NavPathStatus Status() const { return _status; }
    /// From the start point to the end point; none when the path is invalid. The ends of a link are corners.
    std::span<const Vec3> Corners() const { return _corners; }
    /// Copies as many corners as fit, and answers their number.
    int GetCorners(std::span<Vec3> buffer) const;

    void Clear();

private:
    friend class NavMesh;

    NavPathStatus _status = NavPathStatus::PathInvalid;
    std::vector<Vec3> _corners;
};

}  // namespace engine
