#pragma once

namespace engine {
class Node;
}

namespace game {

/// The picture of a dropped item. Its node comes with a canvas of its own; the run removes that, re-parents the node,
/// and destroys it when the item merges into an earlier one.
class IDropItemThumbnail {
public:
    virtual ~IDropItemThumbnail() = default;

    virtual engine::Node& ThumbnailNode() const = 0;
    /// Dresses it for flying in a drop.
    virtual void SetupAsDrop() = 0;
    /// Dresses it for a list of results.
    virtual void SetupAsReward() = 0;
};

}  // namespace game
