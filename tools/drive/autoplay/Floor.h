#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "game/run/rooms/RoomGrid.h"
#include "tools/drive/autoplay/Hazard.h"

namespace drive {

/// The test player's picture of a room's ground: where it can walk and shoot, and how far each place is from where it
/// wants to be. Ways run over spots half a cell apart.
class Floor {
public:
    /// The room is one made from a grid, at the origin.
    explicit Floor(engine::Node& room);

    engine::Node* Room() const { return _room; }
    engine::Vec2 Exit() const;
    /// Notes which breakable props still stand.
    void LookAtProps();

    /// Where a step ends, sliding along whatever is in the way.
    engine::Vec2 Walk(engine::Vec2 from, engine::Vec2 step, bool crossesPits = false) const;
    bool IsWalkable(engine::Vec2 point) const { return game::IsWalkable(_grid.At(CellAt(point))); }
    bool IsSlow(engine::Vec2 point) const;
    /// On a trap's bed, whether its thorns are out or not.
    bool IsTrap(engine::Vec2 point) const { return Has(point, &Furniture::Trap); }
    bool IsBramble(engine::Vec2 point) const;
    bool IsInSight(engine::Vec2 from, engine::Vec2 to) const;

    /// Measures the way from everywhere to the nearest spot that passes the test. False when `from` has no such way.
    bool HeadFor(const std::function<bool(engine::Vec2)>& isGoal, engine::Vec2 from);
    /// Traps, slow ground and props make it longer than it is.
    float WayToGoal(engine::Vec2 from) const;
    /// A prop that has to be broken for the next steps toward the goal.
    std::optional<engine::Vec2> PropInTheWay(engine::Vec2 from) const;

    /// Remembers the ground round a point as searched for hidden monsters.
    void Search(engine::Vec2 from);
    bool IsSearched(engine::Vec2 point) const { return Has(point, &Furniture::Searched); }
    void ForgetSearch();

private:
    struct Furniture {
        bool Trap = false, Prop = false, Searched = false;
    };
    struct Bramble {
        Hazard Corner, Clearing;
    };

    game::Cell CellAt(engine::Vec2 point) const { return glm::floor(point - _corner); }
    bool Has(engine::Vec2 point, bool Furniture::* kind) const;
    void Mark(engine::Vec2 point, bool Furniture::* kind);
    engine::Vec2 PointOf(game::Cell spot) const { return _corner + engine::Vec2(spot) / 2.0f; }
    /// What a unit of way costs there; infinite where the player does not fit.
    float TollAt(engine::Vec2 point) const;

    engine::Ref<engine::Node> _room;
    game::RoomGrid _grid;
    engine::Vec2 _corner;
    /// For each cell.
    std::vector<Furniture> _furniture;
    std::vector<Bramble> _brambles;
    game::CellRect _spots;
    /// For each spot.
    std::vector<float> _tolls, _ways;
    std::optional<std::size_t> _propCount;
};

}  // namespace drive
