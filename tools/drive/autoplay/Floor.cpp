/*
 * Models a room's ground twice: as cells that carry traps, props and search marks, and as spots
 * half a cell apart that carry a toll and a way to the goal. The constructor marks what stays put,
 * LookAtProps fills in the tolls, and HeadFor spreads the ways from the goals over them. WayToGoal
 * and PropInTheWay read the ways of the last HeadFor, so these calls have to come in that order.
 * Walk and IsInSight work on the cells directly and need no goal.
 */
#include "tools/drive/autoplay/Floor.h"

#include <queue>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/run/props/Destructible.h"
#include "game/run/props/FloorSpikes.h"
#include "game/run/props/OuterRoundedCornerTrigger.h"
#include "game/run/rooms/RoomLayout.h"

using namespace engine;
using namespace game;

namespace drive {

namespace {

constexpr float BodyRadius = 0.33f;
constexpr float SlowToll = 1.6f, TrapToll = 3, PropToll = 8, BrambleToll = 12;
constexpr float BrambleMargin = 0.2f;
constexpr float SightStep = 0.25f, SightMargin = 0.2f;
constexpr float SearchRadius = 4;

constexpr Cell Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Vec2 Diagonals[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

// The room must carry a RoomLayout, whose grid is copied here. The initialisers build on one
// another in the order in which the members are declared: the corner needs the grid, and the tolls
// and ways need the spots.
Floor::Floor(Node& room)
    : _room(room),
      _grid(room.GetComponent<RoomLayout>()->Grid()),
      _corner(OnGround(_grid.CornerOf({}))),
      _furniture(_grid.Cells.size()),
      _spots{{}, _grid.Area().Max * 2 + 1},
      _tolls(_spots.Count()),
      _ways(_spots.Count()) {
    for (const FloorSpikes* trap : room.GetComponentsInChildren<FloorSpikes>()) {
        Mark(OnGround(trap->GetNode().Position()), &Furniture::Trap);
    }
    for (const auto* bramble : room.GetComponentsInChildren<OuterRoundedCornerTrigger>()) {
        const Bounds corner = bramble->Box().WorldBounds(), clearing = bramble->Capsule().WorldBounds();
        _brambles.push_back({{.Center = OnGround(corner.Center()), .Half = OnGround(corner.Size()) / 2.0f},
                             {.Center = OnGround(clearing.Center()), .Radius = clearing.Size().x / 2}});
    }
}

Vec2 Floor::Exit() const {
    return OnGround(_grid.CenterOf(_grid.Area().CellAt(_grid.Exit)));
}

void Floor::LookAtProps() {
    const std::vector<Destructible*> props = _room->GetComponentsInChildren<Destructible>();
    // On the first call _propCount is empty and equals no size, so the tolls are worked out even
    // in a room without props. Later calls do so only when the count has changed.
    if (std::exchange(_propCount, props.size()) == props.size()) return;
    for (Furniture& cell : _furniture) cell.Prop = false;
    for (const Destructible* prop : props) Mark(OnGround(prop->GetNode().Position()), &Furniture::Prop);
    for (int i = 0; i < _spots.Count(); ++i) _tolls[i] = TollAt(PointOf(_spots.CellAt(i)));
}

// A point outside the grid has none of the marks, so callers need not check the bounds first.
bool Floor::Has(Vec2 point, bool Furniture::* kind) const {
    const CellRect area = _grid.Area();
    return area.Contains(CellAt(point)) && _furniture[area.IndexOf(CellAt(point))].*kind;
}

void Floor::Mark(Vec2 point, bool Furniture::* kind) {
    if (const CellRect area = _grid.Area(); area.Contains(CellAt(point)))
        _furniture[area.IndexOf(CellAt(point))].*kind = true;
}

bool Floor::IsSlow(Vec2 point) const {
    const RoomCell cell = _grid.At(CellAt(point));
    return cell == RoomCell::Mud || cell == RoomCell::Water;
}

bool Floor::IsBramble(Vec2 point) const {
    return std::ranges::any_of(_brambles, [&](const Bramble& bramble) {
        // Brambles fill the corner's box except for the round clearing. The margin widens them:
        // 0.1 inside the clearing's rim still counts as bramble, 0.3 inside does not.
        return bramble.Corner.DistanceTo(point, 0) < 0 && bramble.Clearing.DistanceTo(point, 0) > -BrambleMargin;
    });
}

float Floor::TollAt(Vec2 point) const {
    float toll = IsBramble(point) ? BrambleToll : IsSlow(point) ? SlowToll : 1;
    for (const Vec2& diagonal : Diagonals) {
        const Vec2 edge = point + diagonal * BodyRadius;
        if (!IsWalkable(edge)) return Infinity;
        // The worst toll under the four corners of the body holds, not their sum: one corner on a
        // prop makes it 8, even if another is on a trap.
        toll = std::max(toll, Has(edge, &Furniture::Prop) ? PropToll : IsTrap(edge) ? TrapToll : 0);
    }
    return toll;
}

Vec2 Floor::Walk(Vec2 from, Vec2 step, bool crossesPits) const {
    Vec2 point = from + step;
    const Cell first = CellAt(point - BodyRadius), last = CellAt(point + BodyRadius);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const RoomCell cell = _grid.At({x, y});
            const Vec2 low = _corner + Vec2(x, y);
            const bool isOpen = game::IsWalkable(cell) || (crossesPits && cell == RoomCell::Pit);
            if (isOpen && !Has(low + 0.5f, &Furniture::Prop)) continue;
            // The body is pushed straight away from the nearest point of a blocked cell, which
            // leaves the motion along the wall. With a wall from x = 5 on, a body at 4.8 is 0.2
            // away and moves back by 0.13 to 4.67. If its centre is inside the cell there is no
            // such direction, and the whole step is refused.
            const Vec2 away = point - glm::clamp(point, low, low + 1.0f);
            if (away == Vec2()) return from;
            point += Normalized(away) * std::max(BodyRadius - Length(away), 0.0f);
        }
    }
    return point;
}

bool Floor::IsInSight(Vec2 from, Vec2 to) const {
    const Vec2 heading = Normalized(to - from), side = Vec2(heading.y, -heading.x) * SightMargin;
    const float distance = Distance(from, to);
    // The first and last quarter unit are left out, so the ground right at either end does not
    // block the view, and points up to half a unit apart are always in sight of each other.
    for (float along = SightStep; along < distance - SightStep; along += SightStep) {
        const Vec2 point = from + heading * along;
        if (!IsFlyable(_grid.At(CellAt(point + side))) || !IsFlyable(_grid.At(CellAt(point - side)))) return false;
    }
    return true;
}

// Dijkstra's search, started from all goals at once. A goal begins with its toll less 1, so 0 on
// plain ground and 0.6 on slow ground; ground with a toll of 8 or more cannot be a goal.
bool Floor::HeadFor(const std::function<bool(Vec2)>& isGoal, Vec2 from) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    for (int i = 0; i < _spots.Count(); ++i) {
        // A goal on bad ground is worth a few steps to a better one.
        _ways[i] = _tolls[i] < PropToll && isGoal(PointOf(_spots.CellAt(i))) ? _tolls[i] - 1 : Infinity;
        if (_ways[i] < Infinity) front.emplace(_ways[i], i);
    }
    while (!front.empty()) {
        const auto [way, index] = front.top();
        front.pop();
        // A spot may be queued several times as shorter ways turn up; only the entry that matches
        // its present way still matters.
        if (way > _ways[index]) continue;
        for (const Cell& step : Neighbours) {
            const Cell next = _spots.CellAt(index) + step;
            if (!_spots.Contains(next)) continue;
            const int nextIndex = _spots.IndexOf(next);
            // Spots are half a unit apart, so a straight step costs 0.5 on plain ground and 0.8 on
            // slow ground. An infinite toll never passes the comparison below, which keeps ways
            // out of walls.
            const float longer = way + Length(Vec2(step)) / 2 * _tolls[nextIndex];
            if (longer < _ways[nextIndex]) front.emplace(_ways[nextIndex] = longer, nextIndex);
        }
    }
    return WayToGoal(from) < Infinity;
}

float Floor::WayToGoal(Vec2 from) const {
    const Vec2 place = (from - _corner) * 2.0f;
    const Cell first = glm::floor(place);
    float sum = 0, weights = 0;
    for (const Cell& spot : {first, first + Cell(1, 0), first + Cell(0, 1), first + 1}) {
        if (!_spots.Contains(spot) || _ways[_spots.IndexOf(spot)] == Infinity) continue;
        const Vec2 nearness = 1.0f - glm::abs(place - Vec2(spot));
        // Blends the four spots around the point by nearness, so the way changes smoothly as the
        // player moves. A quarter of the way from a spot with 4 to one with 3.5 gives 3.875. Spots
        // without a way are left out and the weights evened out by the division, since one
        // infinity would spoil the sum.
        sum += nearness.x * nearness.y * _ways[_spots.IndexOf(spot)];
        weights += nearness.x * nearness.y;
    }
    return weights > 0 ? sum / weights : Infinity;
}

// Follows the falling ways for up to four spots and returns the first that lies in a prop's cell.
// As props have a high toll, the ways lead through one only where going round costs more.
std::optional<Vec2> Floor::PropInTheWay(Vec2 from) const {
    constexpr int StepsAhead = 4;
    Cell spot = glm::round((from - _corner) * 2.0f);
    const auto wayAt = [&](Cell at) { return _spots.Contains(at) ? _ways[_spots.IndexOf(at)] : Infinity; };
    for (int i = 0; i < StepsAhead; ++i) {
        const Cell next = spot + std::ranges::min(Neighbours, {}, [&](Cell step) { return wayAt(spot + step); });
        // No neighbour is nearer: this is a goal, or there is no way from here at all.
        if (wayAt(next) >= wayAt(spot)) break;
        spot = next;
        if (Has(PointOf(spot), &Furniture::Prop)) return PointOf(spot);
    }
    return std::nullopt;
}

void Floor::Search(Vec2 from) {
    const CellRect area = _grid.Area();
    for (int i = 0; i < area.Count(); ++i) {
        const Vec2 point = OnGround(_grid.CenterOf(area.CellAt(i)));
        // Marks add up over calls until ForgetSearch. Only the cell's centre has to be near and in
        // sight for the whole cell to count.
        if (Distance(from, point) < SearchRadius && IsInSight(from, point)) _furniture[i].Searched = true;
    }
}

void Floor::ForgetSearch() {
    for (Furniture& cell : _furniture) cell.Searched = false;
}

}  // namespace drive
