/*
 * Replays one scripted fight with different bonuses and compares the damage dealt. Room, random
 * seed and the course of the fight stay the same, so a difference comes from the bonuses. A fight
 * without any gives the measure for the others, and a last one like it must match to the point.
 */
#include "engine/core/Random.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/characters/stats/Passive.h"
#include "game/run/Bonus.h"
#include "game/run/GameData.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

class BonusTest : public RoomTest {
protected:
    /// The hero takes the bonuses to their last levels, is hurt, fights a pack that stands still, and dashes through
    /// it. Answers the damage that it dealt.
    int Fight(std::span<const Ref<Bonus>> bonuses) {
        Scenes::UnloadEverything();
        std::vector<std::string> grid(13, ".........");
        grid.front()[4] = '^';
        grid.back()[4] = '@';
        LoadRoom(grid);
        // Seeded anew for each fight, or its draws would depend on how many fights ran before and
        // the plain totals could differ.
        Random() = RandomGenerator(2);

        GameCharacter& hero = Spawn(GameData::Instance().PlayerPrefab(), {0, 0, -1});
        hero.Stats().CriticalHitRate = 0;
        for (const Ref<Bonus>& bonus : bonuses) {
            // Levels are taken one by one from 1 up, as in a run, not by a jump to the last. A
            // bonus without a passive is passed over and changes nothing in the fight.
            for (int level = 1; bonus->Passive() && level <= bonus->Passive()->MaxLevel(); ++level) {
                hero.SetPassiveLevel(*bonus->Passive(), level);
            }
        }
        int dealt = 0;
        const auto count = [&](GameCharacter&, const HitResult& hit, Vec3, GameCharacter*) { dealt += hit.Damage(); };
        for (const Vec3& place :
             {Vec3(0, 0, 1), Vec3(0, 0, 2.4f), Vec3(1.4f, 0, 1.2f), Vec3(-2, 0, 3), Vec3(0, 0, 4.5f)}) {
            SpawnDummy(place, R"({"GameCharacterStats": {"MaxHPBase": 290}})").PostHit.Add(count);
        }
        // Takes 60% of the health: a hero with 100 HP goes on with 40.
        Hurt(hero, hero.HP() * 6 / 10);
        RunFor(3);
        Hurt(hero, 10);
        RunFor(0.3);
        hero.GetComponent<PlayerInput>()->ExecuteDash({0, 1}, false);
        RunFor(1.5);
        return dealt;
    }
};

TEST_F(BonusTest, EveryBonusWorksAloneAndAllWorkTogether) {
    // These protect the hero, or need another weapon or other monsters than this fight has.
    const std::set<std::string> addNoDamageHere{
        "thick-shell",  "dew-shield", "healing-sap", "sap-sucker",  "swift-legs",  "second-wind", "chrysalis",
        "growth-spurt", "nectar",     "pump-action", "bubble-trap", "thunderclap", "long-burst",  "full-pod"};
    const auto& bonuses = GameData::Instance().BonusList();
    const int plain = Fight({});
    for (const Ref<Bonus>& bonus : bonuses) {
        const int dealt = Fight({&bonus, 1});
        // A gain of more than 4% is asked for: with 1000 plain, 1040 fails and 1041 passes. The
        // listed bonuses still fight, but their damage is not compared.
        if (!addNoDamageHere.contains(bonus->Name())) EXPECT_GT(dealt, plain * 1.04) << bonus->Name();
    }
    // Five dummies of 290 HP make 1450, the health of the whole pack.
    EXPECT_GE(Fight(bonuses), 5 * 290);
    EXPECT_EQ(Fight({}), plain) << "a bonus outlived its run";
}

}  // namespace
