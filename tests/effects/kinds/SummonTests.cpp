/*
 * Applies summoning effects, written as inline JSON, to live characters and checks where the
 * summons stand, when they leave and what a reused one carries over. The fixture defines a small
 * enemy before each test, and a helper wraps it in an effect that differs by a few members. A test
 * adds the effect to a summoner, lets frames run and picks the summons out of the game's character
 * list by rank.
 */
#include "game/characters/player/PlayerInput.h"
#include "game/run/monsters/MonsterAI.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

class Summons : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Content::Define("test/imp", R"({"base": "test/Enemy", "GameCharacterStats": {"Radius": 0.5}})");
    }
    // Both arguments are bare JSON members. A fixed comma stands next to each, so an empty string
    // would break the JSON.
    Effect& LoadSummon(std::string_view members, std::string_view batch) {
        return LoadEffect(fmt::format(R"({{"type": "SummonEffect", "_unsummonEffect": "effects/unsummon", {},
            "_spawnBatches": [{{"GameCharacter": "test/imp", {}}}]}})",
                                      members, batch));
    }
    /// Lets new ones finish their spawn.
    std::vector<GameCharacter*> Summoned() {
        // Asking for the summons moves the game on, so each call also uses up a little of their
        // duration.
        RunFrames(2);
        std::vector<GameCharacter*> summons;
        for (GameCharacter* character : Game::Instance().Characters()) {
            if (character->Stats().Rank == GameCharacterRank::Summon) summons.push_back(character);
        }
        return summons;
    }
};

TEST_F(Summons, StandInARowOnTheirSummonersSide) {
    GameCharacter& summoner = SpawnAlly({}, R"({"GameCharacterStats": {"Radius": 1}})");
    struct Case {
        const char* position;
        float z;
    };
    // The summoner's radius of 1 plus the imp's 0.5 gives z = 1.5. Side by side, two imps have
    // their centres 1 apart, at x = -0.5 and 0.5.
    for (const Case& c : {Case{"InFront", 1.5f}, {"Behind", -1.5f}, {"OnTarget", 0}}) {
        summoner.AddEffect(LoadSummon(fmt::format(R"("_spawnPosition": "{}")", c.position), R"("Count": 2)"), nullptr);
        const std::vector<GameCharacter*> summons = Summoned();
        ASSERT_EQ(summons.size(), 2u);
        EXPECT_THAT(summons[0]->PositionCenter(), IsNear(Vec3(-0.5f, 0, c.z), 0.15f)) << c.position;
        EXPECT_THAT(summons[1]->PositionCenter(), IsNear(Vec3(0.5f, 0, c.z), 0.15f)) << c.position;
        EXPECT_EQ(summons[0]->Stats().Team, GameCharacterTeam::Ally);
        for (GameCharacter* summon : summons) summon->ForceUnspawn();
    }
}

TEST_F(Summons, LastingOnesLeaveUnkilledAtTheEndOrWhenReplaced) {
    GameCharacter& summoner = SpawnDummy();
    int kills = 0;
    Game::Instance().CharacterKilled.Add([&](Game&, GameCharacter*, GameCharacter&) { ++kills; });
    Effect& summon = LoadSummon(R"("_duration": 2)", R"("Count": 2, "FX": "fx/summon")");
    for (int round = 0; round < 2; ++round) {
        // The first two are replaced while they still spawn.
        summoner.AddEffect(summon, nullptr);
        summoner.AddEffect(summon, nullptr);
        const std::vector<GameCharacter*> replaced = Summoned();
        ASSERT_EQ(replaced.size(), 2u);
        summoner.AddEffect(summon, nullptr);
        // The replaced imp can still be read while it leaves, and is invulnerable by then, in line
        // with the kill count of 0 at the end.
        EXPECT_TRUE(replaced[0]->Stats().IsInvulnerable());
        // One second into a duration of 2 the new pair is still there; two more seconds take it
        // past the end.
        RunFor(1);
        EXPECT_EQ(Summoned().size(), 2u);
        RunFor(2);
        EXPECT_TRUE(Summoned().empty());
    }
    EXPECT_EQ(kills, 0);
}

TEST_F(Summons, AReusedCopyBelongsToItsNewSummonerAndStartsAsTheFirstDid) {
    GameCharacter& first = SpawnDummy({-3, 0, 0});
    GameCharacter& second = SpawnDummy({3, 0, 0});
    Effect& summon =
        LoadSummon(R"("_duration": 60)", R"("Count": 1, "AddedEffects": [{"_effect": {"type": "StatsEffect",
        "_duration": "Infinity", "_useModifierIntensityFactor": true, "_statsModifiers": {"AttackPowerAdd": 5}}}])");
    first.AddEffect(summon, nullptr);
    // The address is kept to prove the reuse below. Attack power is then 10 + 5 = 15; a bonus left
    // over from the first life would make it 20.
    GameCharacter& copy = *Summoned().at(0);
    Kill(copy);
    second.AddEffect(summon, nullptr);
    ASSERT_EQ(Summoned().at(0), &copy);
    EXPECT_EQ(copy.Stats().ActualAttackPower(), 15);

    Kill(first);
    RunFor(1);
    EXPECT_TRUE(copy.IsAlive());
    // The duration of 60 is far from over, so it is the summoner's death that removes the copy.
    Kill(second);
    RunFor(1);
    EXPECT_TRUE(Summoned().empty());

    const GameCharacterStats& plain = Spawn(Content::Load<GameCharacter>("test/imp")).Stats();
    EXPECT_EQ(plain.Rank, GameCharacterRank::Normal);
    EXPECT_EQ(plain.ActualAttackPower(), 10);
}

TEST_F(Summons, ThePlayersCloneIsAnAllyThatFightsByItself) {
    GameCharacter& player = SpawnPlayer({}, R"({"GameCharacter": {"AttackAction": "./Gun"}, "children":
        {"Gun": {"AttackAction": {"ProjectileGroup": {"Projectile": "projectiles/weapons/carbine"}}}}})");
    // A health below the maximum tells a copied value from a fresh, full one.
    player.SetHP(40);
    player.AddEffect(LoadEffect(R"({"type": "SummonEffect", "_spawnBatches": [{"Count": 1, "RemoveEffects": true}]})"),
                     nullptr);
    GameCharacter& clone = *Summoned().at(0);
    EXPECT_EQ(clone.HP(), 40);
    EXPECT_EQ(clone.Stats().Team, GameCharacterTeam::Ally);
    EXPECT_EQ(clone.Stats().Actions.size(), 1u);
    EXPECT_EQ(clone.GetNode().ChildCount(), player.GetNode().ChildCount());
    EXPECT_TRUE(clone.GetComponent<MonsterAI>() && !clone.GetComponent<PlayerInput>());
    EXPECT_EQ(Game::Instance().PlayerCharacter(), &player);

    // The test gives no orders from here on, so the clone has to approach and attack by its own
    // AI.
    GameCharacter& enemy = SpawnDummy({3, 0, 6});
    EXPECT_TRUE(RunUntil([&] { return clone.IsMoving(); }));
    EXPECT_TRUE(RunUntil([&] { return Damage(enemy) > 0; }));
}

}  // namespace
