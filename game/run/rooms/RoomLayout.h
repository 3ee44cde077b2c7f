#pragma once

#include "engine/scene/Component.h"
#include "game/run/rooms/RoomGrid.h"

namespace game {

/// The grid that a room was made from. The "room" shorthand puts it on the root (docs/content/rooms.md).
class RoomLayout : public engine::Component {
public:
    static void Describe(engine::Type<RoomLayout>& type);
    /// Writes out the "room" member of a template: size, colliders, zones, terrain, and all that the legend puts.
    static engine::Value Expand(const engine::Value& room, engine::Reader& reader);

    const RoomGrid& Grid() const { return _grid; }

    /// The exit and every monster must be within reach of the entrance.
    void Validate(engine::Reader& reader) const override;

private:
    RoomGrid _grid;
};

}  // namespace game
