/*
 * Loads rooms written as rows of signs and checks where the legend's things end up and which
 * faulty layouts are refused. A complaint has to name the place of the fault, with rows and
 * columns counted from 1.
 */
#include "game/run/rooms/RoomLayout.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Rooms.h"

using namespace engine;

namespace {

class RoomGridTest : public EngineTest {};

TEST_F(RoomGridTest, TheLegendPutsThingsOnTheirCells) {
    const std::string marker = Define(R"({"scale": 2})");
    Node& room = Load(RoomText({"^.a", "...", "b.@"}, fmt::format(R"("a": "{0}",
        "b": {{"cell": "Pit", "put": {{"base": "{0}", "position": [0.5, 1, 0], "rotation": [0, 0, 0]}}}})",
                                                                  marker)));
    const Node& placed = *room.Find("Placed");
    ASSERT_EQ(placed.ChildCount(), 2);
    EXPECT_EQ(placed.Child(0).Position(), Vec3(1, 0, 1));
    EXPECT_EQ(placed.Child(0).LocalScale(), Vec3(2));
    // Without a rotation of its own, a thing is turned to look towards negative z, the side of the
    // entrance.
    EXPECT_LT(placed.Child(0).Forward().z, -0.99f);
    // The cell of 'b' has its centre at (-1, 0, -1), and the legend's position is added to it: -1
    // + 0.5 = -0.5, with a height of 1.
    EXPECT_EQ(placed.Child(1).Position(), Vec3(-0.5f, 1, -1));
    EXPECT_EQ(room.GetComponent<game::RoomLayout>()->Grid().At({0, 0}), game::RoomCell::Pit);
    // The entrance stands 1.5 behind the centre of its cell, outside the grid.
    EXPECT_EQ(room.Find("Entrance")->Position() + Forward * 1.5f, Vec3(1, 0, -1));
    EXPECT_EQ(room.Find("Exit")->Position(), Vec3(-1, 0, 1));
}

TEST_F(RoomGridTest, AFaultyRoomIsRefusedWithThePlace) {
    const std::string monster = R"({"GameCharacter": {}, "GameCharacterStats": {}, "CharacterMover": {},
        "children": {"Model": {"GameCharacterFX": {}}}})";
    const std::string legend = fmt::format(R"("m": {{"put": {0}}}, "f": {{"cell": "Pit", "put": {0}}})", monster);
    // The faultless room must load first. A monster put on a pit counts as reachable across other
    // pits, while the cases below show that a wall cuts it off and that pits cut off one on the
    // ground.
    Load(RoomText({"^_f", ".__", "@.m"}, legend));

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"^..", "@."}, "row 2 has 2 signs"},
        {{"^..", "@.?"}, "row 2, column 3: the legend has no \"?\""},
        {{"^..", "..."}, "one entrance and one exit"},
        {{"...", "@.^"}, "the exit belongs in the top row"},
        {{"^o.", "_..", "..@"}, "the exit cannot be reached"},
        {{"^_m", ".._", "@.."}, "the monster in row 1, column 3 cannot be reached"},
        {{"^..", "..#", "@Xf"}, "the monster in row 3, column 3 cannot be reached"},
    };
    for (const auto& [grid, complaint] : cases) {
        // The complaint has to be announced before the load that causes it.
        ExpectError(complaint);
        Load(RoomText(grid, legend));
    }
}

}  // namespace
