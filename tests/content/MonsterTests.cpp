#include <set>

#include "game/characters/actions/GameCharacterAction.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class MonsterTest : public RoomTest {
protected:
    /// Long enough for a boss to come round to its rarest attack.
    static constexpr double Patience = 120;

    void Fight(const std::string& id) {
        GameCharacter& player = SpawnPlayer({1, 0, -2}, R"({"GameCharacterStats": {"MaxHPBase": 100000}})");
        GameCharacter& monster = Spawn(Content::Load<GameCharacter>(id), {0, 0, 3});

        std::set<std::string> unused;
        for (const GameCharacterActionSlot* slot : monster.Stats().Actions) unused.insert(slot->GetNode().Name());
        const auto isDone = [&] {
            for (const GameCharacterActionSlot* slot : monster.Stats().Actions) {
                const GameCharacterAction* action = monster.CurrentAction();
                if (action && action->Step() == ActionStep::Executing && slot->ContainsSubAction(*action))
                    unused.erase(slot->GetNode().Name());
            }
            return unused.empty() && player.HP() < player.Stats().ActualMaxHP();
        };
        // The player changes places, since some attacks are only for near targets and some only for far ones.
        const Vec3 places[] = {{1, 0, -2}, {-4, 0, -6}, {4, 0, 5}};
        bool hasFought = false;
        for (int turn = 0; !hasFought && turn < Patience / SecondsAtPlace; ++turn) {
            player.WarpTo(turn % 2 ? monster.PositionCenter() * 0.7f : places[turn / 2 % std::size(places)], Quat());
            hasFought = RunUntil(isDone, SecondsAtPlace);
        }
        EXPECT_THAT(unused, testing::IsEmpty()) << "It never did these.";
        EXPECT_LT(player.HP(), player.Stats().ActualMaxHP()) << "It never hurt the player.";

        // One that is in the air or under the ground cannot be killed at once, and its summons go with it or after it.
        EXPECT_TRUE(RunUntil([&] {
            const auto enemies = Game::Instance().EnemyCharacters();
            for (GameCharacter* enemy : enemies) Hurt(*enemy, enemy->Stats().ActualMaxHP(), &player);
            return enemies.empty() && monster.AvailableAtPool();
        })) << "It did not die and leave.";

        RunFor(1);
        player.ForceUnspawn();
    }

private:
    static constexpr double SecondsAtPlace = 4;
};

TEST_F(MonsterTest, EveryMonsterUsesAllItsActionsHurtsAndDies) {
    SetFps(30);
    const std::vector<std::string> ids = Content::List("monsters/");
    ASSERT_THAT(ids, testing::Contains("monsters/ant"));
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const bool isBase = Content::Text(id)->Get("abstract").IsBool();
        if (!isBase && Content::Find<GameCharacter>(id)) Fight(id);
    }
}

}  // namespace
