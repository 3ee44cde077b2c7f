/*
 * Expands the short text of a room, a grid of signs with a legend, into the full text of its node.
 * Expand refuses unknown members and hands over to a RoomWriter, whose Write reads the grid first
 * and then builds colliders, zones, terrain and fixtures from it. Reading the grid fills the state
 * they share: the cells, the entrance and exit, and the nodes that the legend puts. Faults found
 * here are thrown as ValueError.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "game/run/rooms/RoomLayout.h"

namespace game {

using namespace engine;

namespace {

/// A stage lands the player this far along +z from the entrance's node.
constexpr float EntranceSetback = 1.5f;
/// The door stands this far north of the exit cell's centre, in the gap of the wall.
constexpr float DoorSetback = 1;
constexpr float FacingSouth = 180;

/// The colliders of one layer.
struct Solid {
    const char* Layer;
    // Layers are judged separately, so one cell can be covered twice: a wall has a box of ground
    // as well as a high one.
    bool (*Covers)(RoomCell cell);
    float Bottom, Top;
};

/// Pits and low obstacles reach above the height of ground-level casts, and stay below the flight surface.
constexpr Solid Solids[] = {
    {"Terrain.Ground",
     [](RoomCell cell) { return cell != RoomCell::Pit && cell != RoomCell::Water && cell != RoomCell::Outside; }, -1,
     0},
    {"Terrain.Water", [](RoomCell cell) { return cell == RoomCell::Water; }, -1, 0},
    {"ObstaclePhysic.Pit", [](RoomCell cell) { return cell == RoomCell::Pit; }, -1, 0.8f},
    {"ObstaclePhysic.Low", [](RoomCell cell) { return cell == RoomCell::Low; }, -1, 0.8f},
    {"ObstaclePhysic.High", [](RoomCell cell) { return !IsFlyable(cell); }, -1, 2.5f},
};

Value ToValue(Vec3 v) {
    return Value::List{v.x, v.y, v.z};
}

// Throws at the first unknown name, so that a misspelt member is reported instead of being
// ignored.
void CheckMembers(const Value& object, const std::vector<std::string>& known) {
    for (const auto& [name, member] : object.AsObject()) {
        if (!std::ranges::count(known, name))
            throw ValueError("there is no member \"" + name + "\"" + Suggest(name, known));
    }
}

RoomCell ReadCell(const Value& name, Reader& reader) {
    return static_cast<RoomCell>(reader.ReadEnumerator(name, EnumeratorsOf<RoomCell>()));
}

/// A template's id or a node's text, put at a place. A position of its own counts from there.
Value PlaceAt(const Value& what, Vec3 place, Reader& reader) {
    // A bare string is short for an object with nothing but a base.
    Value node = what.IsString() ? Value::Object({{"base", what}}) : what;
    Vec3 offset;
    if (const Value* position = node.Find("position")) ReadValue(offset, *position, reader);
    // The sum replaces the node's own position: [0, 1, 0] put at (2, 0, 3) becomes [2, 1, 3].
    node["position"] = ToValue(place + offset);
    return node;
}

/// "monsters/bosses/ant-queen" gives "AntQueen".
std::string NodeNameOf(std::string_view id) {
    std::string name;
    bool startsWord = true;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole id is used.
    for (const char letter : id.substr(id.rfind('/') + 1)) {
        if (letter != '-') name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        startsWord = letter == '-';
    }
    return name;
}

/// Turns a room's grid and legend into the text of its node.
class RoomWriter {
public:
    RoomWriter(const Value& room, Reader& reader) : _room(room), _reader(reader) {}

    // Call it once for a writer: the placed nodes are moved out at the end, and a second reading
    // would go on counting the marks.
    Value Write() {
        // Must come first, since everything below reads the grid or the placed nodes.
        ReadGrid();
        Value cells = Value::List();
        for (const RoomCell cell : _grid.Cells) cells.AsList().emplace_back(EnumName(cell));
        const Cell size = _grid.Area().Size();
        // The player is to land on this centre, so the entrance's node goes 1.5 south of it: a
        // centre at z = -5.5 puts the node at z = -7.
        const Vec3 entrance = _grid.CenterOf(_grid.Area().CellAt(_grid.Entrance));
        const Vec3 exit = _grid.CenterOf(_grid.Area().CellAt(_grid.Exit));

        Value node;
        node["MapTopography"] = Value::Object({{"_width", size.x}, {"_height", size.y}});
        // The paths here and on the next line name children made below, so a child must be renamed
        // in both places.
        node["MapInfo"]["_terrainTransform"] = "./Terrain";
        node["MapInfo"]["_navMeshIgnoredTransforms"] = Value::List{"./Placed", "./Door"};
        node["RoomLayout"]["_grid"] = Value::Object(
            {{"Width", size.x}, {"Cells", std::move(cells)}, {"Entrance", _grid.Entrance}, {"Exit", _grid.Exit}});
        node["children"] = Value::Object({
            {"Colliders", Colliders()},
            {"Zones", Zones()},
            {"Terrain", Terrain()},
            {"Entrance", Fixture("entrance", entrance - Forward * EntranceSetback)},
            {"Exit", Fixture("exit", exit)},
            {"Door", Fixture("door", exit + Forward * DoorSetback)},
            {"Placed", Value::Object({{"children", std::move(_placed)}})},
        });
        return node;
    }

private:
    void ReadGrid() {
        const Value::List& rows = _room.Get("grid").AsList();
        // A width of zero would also make Area divide by zero.
        if (rows.empty() || rows[0].AsString().empty()) throw ValueError("the grid is empty");
        const std::size_t width = rows[0].AsString().size();
        _grid.Width = static_cast<int>(width);
        // Area works out the height from the number of cells, so they are sized before it is
        // called. New cells start as Ground, the enumerator with value 0.
        _grid.Cells.resize(width * rows.size());
        const CellRect area = _grid.Area();

        for (int row = 0; row < area.Max.y; ++row) {
            const std::string& signs = rows[row].AsString();
            if (signs.size() != width) {
                throw ValueError(
                    fmt::format("row {} has {} signs, but the first has {}", row + 1, signs.size(), width));
            }
            for (int column = 0; column < area.Max.x; ++column) {
                // The row and column keep the names apart where a sign occurs more than once: an
                // "M" in the second row and fifth column is "M 2,5".
                const std::string name = fmt::format("{} {},{}", signs[column], row + 1, column + 1);
                const Value& entry = _room.Get("legend").Get(signs.substr(column, 1));
                if (entry.IsNull()) {
                    throw ValueError(fmt::format("row {}, column {}: the legend has no \"{}\"; add it", row + 1,
                                                 column + 1, signs[column]));
                }
                // Text runs from north to south but y counts from the south: of 9 rows, the first
                // goes to y = 8.
                ReadEntry(entry.IsString() ? Value::Object({{"put", entry}}) : entry, {column, area.Max.y - 1 - row},
                          name);
            }
        }

        // Without this count a missing mark would go unnoticed, because both indices default to
        // cell 0, and of two equal marks the later would win.
        if (_entrances != 1 || _exits != 1) {
            throw ValueError(fmt::format("a room has one entrance and one exit, not {} and {}", _entrances, _exits));
        }
        if (area.CellAt(_grid.Exit).y != area.Max.y - 1) throw ValueError("the exit belongs in the top row");
    }

    void ReadEntry(const Value& entry, Cell cell, const std::string& name) {
        CheckMembers(entry, {"cell", "mark", "put"});
        const int index = _grid.Area().IndexOf(cell);
        // An entry without "cell" leaves the cell as Ground.
        if (const Value* kind = entry.Find("cell")) _grid.Cells[index] = ReadCell(*kind, _reader);

        if (const Value* mark = entry.Find("mark")) {
            const bool isExit = mark->AsString() == "Exit";
            if (!isExit && mark->AsString() != "Entrance") throw ValueError("a mark is \"Entrance\" or \"Exit\"");
            (isExit ? _grid.Exit : _grid.Entrance) = index;
            ++(isExit ? _exits : _entrances);
        }

        const Value& what = entry.Get("put");
        if (what.IsNull()) return;
        Value node = PlaceAt(what, _grid.CenterOf(cell), _reader);
        // Only a default: a rotation written in the entry itself is kept.
        if (!node.Find("rotation")) node["rotation"] = ToValue(Up * FacingSouth);
        // The interface shows a monster's node's name.
        const Value kind = node.Get(node.Find("base") ? "base" : "origin");
        // A node with neither a base nor an origin to name it after is left without a name.
        if (kind.IsString() && !node.Find("name")) node["name"] = NodeNameOf(kind.AsString());
        _placed[name] = std::move(node);
    }

    /// The ring of cells round the grid counts as outside, which closes the room.
    Value Colliders() const {
        // A grid of 5 by 4 cells is fenced from (-1, -1) up to, but not including, (6, 5). At
        // answers Outside for the ring, so the high layer covers it.
        const CellRect fenced{_grid.Area().Min - 1, _grid.Area().Max + 1};
        Value children = Value::Object();
        for (const Solid& solid : Solids) {
            int number = 0;
            for (const CellRect& block : fenced.Cover([&](Cell cell) { return solid.Covers(_grid.At(cell)); })) {
                // The box spans Bottom to Top: the low layer's is 1.8 high and centred at y =
                // -0.1.
                const Vec3 size(block.Size().x, solid.Top - solid.Bottom, block.Size().y);
                // Numbers start again at 1 for each layer; together with the layer they keep the
                // children's names apart.
                children[fmt::format("{} {}", solid.Layer, ++number)] =
                    Value::Object({{"layer", solid.Layer},
                                   {"position", ToValue(_grid.CenterOf(block) + Up * ((solid.Top + solid.Bottom) / 2))},
                                   {"BoxCollider", Value::Object({{"size", ToValue(size)}})}});
            }
        }
        return Value::Object({{"children", std::move(children)}});
    }

    /// A zone's template is one cell large, and is stretched over each block of its kind.
    Value Zones() const {
        Value children = Value::Object();
        const Value& zones = _room.Get("zones");
        if (zones.IsNull()) return children;
        for (const auto& [name, zone] : zones.AsObject()) {
            // Skipped before its name is read, so a null zone need not even name a kind of cell.
            if (zone.IsNull()) continue;
            const RoomCell kind = ReadCell(name, _reader);
            int number = 0;
            for (const CellRect& block : _grid.Area().Cover([&](Cell cell) { return _grid.At(cell) == kind; })) {
                Value node = PlaceAt(zone, _grid.CenterOf(block), _reader);
                // Replaces any scale that the zone sets. A block 3 wide and 2 deep gets (3, 1, 2).
                node["scale"] = ToValue(Vec3(block.Size().x, 1, block.Size().y));
                children[fmt::format("{} {}", name, ++number)] = std::move(node);
            }
        }
        return Value::Object({{"children", std::move(children)}});
    }

    Value Terrain() const {
        // The node is made even without a style, because MapInfo refers to it by path.
        Value node = Value::Object();
        if (const Value& style = _room.Get("style"); !style.IsNull()) {
            node["RoomTerrain"] = Value::Object({{"_layout", ".."}, {"_style", style}});
        }
        return node;
    }

    Value Fixture(std::string_view name, Vec3 place) const {
        // A fixture that the room leaves out still gives a node with a position, so the path to
        // the door holds.
        const Value& what = _room.Get(name);
        return PlaceAt(what.IsNull() ? Value::Object() : what, place, _reader);
    }

    // Both are only referred to, so they must outlive the writer; Expand uses it up within one
    // expression.
    const Value& _room;
    Reader& _reader;
    RoomGrid _grid;
    Value _placed = Value::Object();
    int _entrances = 0, _exits = 0;
};

}  // namespace

Value RoomLayout::Expand(const Value& room, Reader& reader) {
    CheckMembers(room, {"grid", "legend", "zones", "style", "entrance", "exit", "door"});
    return RoomWriter(room, reader).Write();
}

}  // namespace game
