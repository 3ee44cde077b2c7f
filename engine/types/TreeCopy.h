#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Knows the twin of every node and component in a tree that is being copied.
class TreeCopy {
public:
    void Add(const Object& source, Object& twin);
    /// Call it once, after the last `Add`.
    void Seal();
    /// Moves a reference that points inside the source tree to the twin.
    void Redirect(RefBase& reference) const;

private:
    std::vector<std::pair<std::uint32_t, Object*>> _twins;
};

}  // namespace engine
