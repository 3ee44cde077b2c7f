/*
 * Hands out a path's corners and empties it between queries.
 */
#include "engine/navigation/NavPath.h"

#include <algorithm>

namespace engine {

int NavPath::GetCorners(std::span<Vec3> buffer) const {
    // A buffer of 4 gets the first 4 of 6 corners.
    const std::size_t count = std::min(buffer.size(), _corners.size());
    std::copy_n(_corners.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void NavPath::Clear() {
    _status = NavPathStatus::PathInvalid;
    _corners.clear();
}

}  // namespace engine
