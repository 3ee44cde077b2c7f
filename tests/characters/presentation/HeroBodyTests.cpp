/*
 * Drives a hero or a creature through movement, injury and the arrival of an enemy, and checks
 * what its body lets the player hear and see. Sounds and poses come and go, so the tests wait for
 * a state with a time limit instead of looking at one fixed frame.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/body/VorbexBody.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class HeroBodyTest : public ActionTest {
protected:
    /// The name of the character's latest sound, if that can still be heard.
    static std::string Sounding(const GameCharacter& character) {
        const AudioSource& source = *character.GetComponentInChildren<AudioSource>();
        return source.IsPlaying() && source.Clip() ? source.Clip()->Name() : "";
    }
};

TEST_F(HeroBodyTest, ItsStepsSoundOfTheGroundAndStopWithIt) {
    // From the bottom row the hero walks up over five plain rows, two of `~` and two of `w`, which
    // is the order of the sounds awaited below.
    LoadRoom({"..^..", ".....", ".....", "wwwww", "wwwww", "~~~~~", "~~~~~", ".....", ".....", ".....", ".....",
              ".....", "..@.."});
    GameCharacter& hero = SpawnHero({0, 0, -6});
    RunFor(0.6);
    Controls->SetMoveDirection(Vec2(0, 1));
    // The first prefix fits every step and proves just that walking is heard; the other two tell
    // the grounds apart.
    for (const char* step : {"step-", "step-water", "step-grass"}) {
        EXPECT_TRUE(RunUntil([&] { return Sounding(hero).starts_with(step); }, 2)) << step;
    }
    Controls->SetMoveDirection(std::nullopt);
    // The last step gets a second to fade out, so that a sound in the second after it must be a
    // new one.
    RunFor(1);
    EXPECT_FALSE(RunUntil([&] { return !Sounding(hero).empty(); }, 1));
}

TEST_F(HeroBodyTest, ACreatureCriesAsItDiesAndDoesNotCarryItsProps) {
    GameCharacter& creature = SpawnDummy({2, 0, 0}, R"({"children": {"Model": {
        "GameCharacterFX": {"_deathFXType": "Long"}, "GameCharacterSFX": {"_dyings": ["sounds/monsters/death-boss"]},
        "children": {"Nest": {"GameCharacterProps": {}}}}}})");
    EXPECT_EQ(creature.GetNode().FindDescendant("Nest"), nullptr);
    Hurt(creature, 1000);
    RunFor(0.5);
    EXPECT_EQ(Sounding(creature), "death-boss");
}

TEST_F(HeroBodyTest, ItBlinksAndDrawsItsWeaponOnlyToShoot) {
    GameCharacter& hero = SpawnHero();
    const Node& weapon = *hero.GetComponentInChildren<VorbexBody>()->Gun2HOrigin;
    const Node& lid = *hero.GetNode().FindDescendant("Blink");
    for (const bool isShut : {true, false}) {
        // A lid turned by more than 90 degrees counts as shut. Waiting for shut and then for open
        // proves a whole blink.
        EXPECT_TRUE(RunUntil([&] { return (Angle(lid.LocalRotation(), Quat()) > 90) == isShut; }, 7));
    }
    EXPECT_FALSE(weapon.IsActiveInHierarchy());

    GameCharacter& enemy = SpawnTarget({0, 0, 3});
    EXPECT_TRUE(RunUntil([&] { return weapon.IsActiveInHierarchy(); }, 1));
    Hurt(enemy, 100000, &hero);
    EXPECT_TRUE(RunUntil([&] { return !weapon.IsActiveInHierarchy(); }, 2));
}

}  // namespace
