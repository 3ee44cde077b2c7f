#pragma once

#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "tests/support/EngineTest.h"

/// A run with a room in the map: open ground of 11 by 15 around the origin, with no stage, so nothing is paused.
///
///     GameCharacter& grub = SpawnDummy({0, 0, 3}, R"({"GameCharacterStats": {"MaxHPBase": 40}})");
///
/// Characters come from the pool, face north, and are alive when the call returns. Their text states only what differs
/// from their kind.
class RoomTest : public EngineTest {
protected:
    void SetUp() override;

    /// Replaces the room; see `RoomText`. Its centre is the origin, so cells lie on whole numbers when the sides are
    /// odd.
    void LoadRoom(const std::vector<std::string>& grid, std::string_view legend = {}, std::string_view members = {});
    /// Starts the engine and the run again, with no room, on a copy of the content that `change` may alter.
    void RestartOnContent(const std::function<void(const std::filesystem::path& folder)>& change);

    /// Of team Player, with no weapon unless the text gives one.
    game::GameCharacter& SpawnPlayer(engine::Vec3 position = {}, std::string_view json = "{}");
    game::GameCharacter& SpawnAlly(engine::Vec3 position = {}, std::string_view json = "{}");
    /// An enemy that does nothing of its own accord.
    game::GameCharacter& SpawnDummy(engine::Vec3 position = {}, std::string_view json = "{}");
    /// An enemy that notices, walks and decides.
    game::GameCharacter& SpawnMonster(engine::Vec3 position = {}, std::string_view json = "{}");
    /// From any template, such as a shipped one or `Original()` of an earlier character.
    game::GameCharacter& Spawn(toolkit::PoolItem& original, engine::Vec3 position = {});

    /// A hit with no variance, resistance or stamina damage, from the source's position.
    static game::HitResult Hurt(game::GameCharacter& target, int damage, game::GameCharacter* source = nullptr);

private:
    void StartRun();
    game::GameCharacter& SpawnKind(std::string_view base, engine::Vec3 position, std::string_view json);
};

MATCHER_P2(IsNear, point, tolerance,
           fmt::format("is within {} of ({}, {}, {})", tolerance, point.x, point.y, point.z)) {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return engine::Distance(engine::Vec3(arg), engine::Vec3(point)) <= tolerance;
}
