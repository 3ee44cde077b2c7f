/*
 * Checks who is seen by the enemy side, and when a change of that is announced. The tests place a
 * watcher and a hider, change one condition (an obstacle, a modifier, the watcher's presence) and
 * let time run before they read the result. Being seen by a watcher and being detected after a
 * stealth break are read through separate methods, yet DetectionChanged reports changes of both.
 */
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class Sight : public RoomTest {
protected:
    // Moves the character first and reads the answer a quarter of a second later, because sight is
    // not worked out at the moment of the jump.
    bool IsSeenAt(GameCharacter& character, Vec3 position) {
        character.SetPositionCenter(position);
        RunFor(0.25);
        return character.IsSeenByEnemies();
    }
};

TEST_F(Sight, HighObstaclesHideOrdinaryCharactersButNotBosses) {
    LoadRoom({"...^...", ".......", ".o.X...", ".......", "...@..."});
    SpawnAlly({0, 0, -2});
    GameCharacter& grub = SpawnDummy({3, 0, 2});
    int changes = 0;
    EXPECT_TRUE(IsSeenAt(grub, {3, 0, 2}));
    grub.DetectionChanged.Add([&](GameCharacter&) { ++changes; });
    // Seen from (0, 0, -2), this place lies straight behind the X at the origin. The line to (-3,
    // 0, 1) crosses the low o at x = -2 instead, which hides nobody.
    EXPECT_FALSE(IsSeenAt(grub, {0, 0, 2}));
    EXPECT_TRUE(IsSeenAt(grub, {-3, 0, 1}));
    // The listener was added after the first sighting, so it counts one loss and one return.
    EXPECT_EQ(changes, 2);

    EXPECT_TRUE(IsSeenAt(SpawnDummy({}, R"({"GameCharacterStats": {"Rank": "Boss"}})"), {0, 0, 2}));
}

TEST_F(Sight, RangeCloakInvisibilityAndBlindnessDecideWhoIsSeen) {
    SetFps(30);
    GameCharacter& watcher = SpawnDummy({0, 0, -6});
    GameCharacter& hider = SpawnAlly();
    struct Case {
        const char* Name;
        StatsModifiers OnWatcher, OnHider;
        float Distance;
        bool IsSeen;
    };
    for (const Case& c : {Case{"plain", {}, {}, 12, true},
                          {"out of range", {.PerceptionAdd = -10}, {}, 12, false},
                          {"cloaked and far", {}, {.Cloaked = true}, 8, false},
                          {"cloaked and near", {}, {.Cloaked = true}, 5, true},
                          {"invisible", {}, {.Invisible = true}, 2, false},
                          {"blind", {.Blind = true}, {}, 2, false},
                          {"revealed", {.PerceptionAdd = -10}, {.Invisible = true, .AlwaysVisible = true}, 12, true}}) {
        watcher.Stats().ApplyModifiers(c.OnWatcher);
        hider.Stats().ApplyModifiers(c.OnHider);
        // The watcher stands at z = -6, so a distance of 12 puts the hider at z = 6. The modifiers
        // are cancelled afterwards to keep one case out of the next.
        EXPECT_EQ(IsSeenAt(hider, {0, 0, c.Distance - 6}), c.IsSeen) << c.Name;
        watcher.Stats().CancelModifiers(c.OnWatcher);
        hider.Stats().CancelModifiers(c.OnHider);
    }
}

TEST_F(Sight, AWatcherThatLeavesForThePoolStopsWatching) {
    GameCharacter& boss = SpawnDummy({}, R"({"GameCharacterStats": {"Rank": "Boss"}})");
    GameCharacter& watcher = SpawnAlly({3, 0, 0});
    ASSERT_TRUE(IsSeenAt(boss, {}));
    watcher.ForceUnspawn();
    EXPECT_FALSE(IsSeenAt(boss, {}));
    Spawn(*watcher.Original(), {3, 0, 0});
    EXPECT_TRUE(IsSeenAt(boss, {}));
}

TEST_F(Sight, AStealthBreakIsAnnouncedOnceAtEachEnd) {
    GameCharacter& hider = SpawnAlly();
    int changes = 0;
    hider.DetectionChanged.Add([&](GameCharacter&) { ++changes; });
    hider.BreakStealth();
    RunFor(1);
    hider.BreakStealth();
    // The second break comes at 1 s and starts the 2 s anew: the hider is still detected at 2.9 s
    // and free at 3.1 s, with no second announcement in between.
    RunFor(1.9);
    EXPECT_EQ(std::tuple(hider.IsDetectedByEnemies(), changes), std::tuple(true, 1));
    RunFor(0.2);
    EXPECT_EQ(std::tuple(hider.IsDetectedByEnemies(), changes), std::tuple(false, 2));
}

}  // namespace
