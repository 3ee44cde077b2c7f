/*
 * Sets up a run on top of the engine, puts a room into its map, and spawns characters through the
 * pool. The team templates have to be defined before anything spawns from them, so `StartRun`
 * follows each start of the engine. The spawn helpers differ only in the base they pass to
 * `SpawnKind`, which defines a new template and hands it to `Spawn`; that runs frames until the
 * character is alive.
 */
#include "tests/support/RoomTest.h"

#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "tests/support/Rooms.h"
#include "toolkit/pool/Pool.h"

using namespace engine;
using namespace game;

void RoomTest::SetUp() {
    EngineTest::SetUp();
    StartRun();

    std::vector<std::string> grid(15, "...........");
    // Index 5 is the middle of 11 cells, with five on either side, so both signs lie on the room's
    // long axis.
    grid.front()[5] = '^';
    grid.back()[5] = '@';
    LoadRoom(grid);
}

void RoomTest::RestartOnContent(const std::function<void(const std::filesystem::path& folder)>& change) {
    EngineTest::RestartOnContent(change);
    StartRun();
}

void RoomTest::StartRun() {
    GameSettings::StaticInitialize();
    for (const char* team : {"Player", "Ally", "Enemy"}) {
        Content::Define(
            fmt::format("test/{}", team),
            fmt::format(R"({{"base": "characters/character", "GameCharacterStats": {{"Team": "{}"}}}})", team));
    }
    Game::Instance();
}

void RoomTest::LoadRoom(const std::vector<std::string>& grid, std::string_view legend, std::string_view members) {
    if (Map::Instance().Unload()) RunFrames();
    Place(RoomText(grid, legend, members));
    // `ASSERT_TRUE` only leaves this function; on a failure the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Map::Instance().IsLoaded(); }, 1));
}

GameCharacter& RoomTest::SpawnPlayer(Vec3 position, std::string_view json) {
    return SpawnKind("test/Player", position, json);
}

GameCharacter& RoomTest::SpawnAlly(Vec3 position, std::string_view json) {
    return SpawnKind("test/Ally", position, json);
}

GameCharacter& RoomTest::SpawnDummy(Vec3 position, std::string_view json) {
    return SpawnKind("test/Enemy", position, json);
}

GameCharacter& RoomTest::SpawnMonster(Vec3 position, std::string_view json) {
    return SpawnKind("monsters/monster", position, json);
}

GameCharacter& RoomTest::SpawnKind(std::string_view base, Vec3 position, std::string_view json) {
    // Drops the opening brace but keeps the closing one, which then ends the new object. `{"a":
    // 1}` becomes `{"base": "test/Enemy","a": 1}`, and `{}` leaves only `}`, where no quote means
    // no comma.
    const std::string_view members = json.substr(json.find('{') + 1);
    const char* comma = members.find('"') == members.npos ? "" : ",";
    return Spawn(Load<GameCharacter>(fmt::format(R"({{"base": "{}"{}{})", base, comma, members)), position);
}

GameCharacter& RoomTest::Spawn(toolkit::PoolItem& original, Vec3 position) {
    // The cast to a reference throws `std::bad_cast` if the template is not a character's.
    auto& character = dynamic_cast<GameCharacter&>(toolkit::Pool::Instance().Spawn(original, position, Quat()));
    EXPECT_TRUE(RunUntil([&] { return character.IsAlive(); }, 1)) << "The character did not spawn.";
    return character;
}

HitResult RoomTest::Hurt(GameCharacter& target, int damage, GameCharacter* source) {
    return target.ApplyHit(damage, 0, HitElement::Raw, 0, source, false);
}
