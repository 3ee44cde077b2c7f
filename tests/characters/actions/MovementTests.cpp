/*
 * Checks where a caster comes to rest after a jump, slide or warp, and which obstacles cut the
 * move short. Launch wraps the movement settings in an ability, aims it north and returns once the
 * action is executing; Finish waits for the action to end, checks that no special state is left
 * on, and removes the caster. The obstacle tests first call LoadBand, so that a band of cells lies
 * between the caster and its aim. Distances are measured along z from the origin.
 */
#include "game/characters/presentation/GameCharacterFX.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class AbilityMovementTest : public ActionTest {
protected:
    /// Starts a caster at the origin toward a point north of it.
    GameCharacter& Launch(std::string_view movement, float aim) {
        // The movement argument holds just the members of a JSON object; the tripled braces in the
        // format string put the surrounding pair in place.
        GameCharacter& caster = SpawnDummy({}, CasterText(fmt::format(R"("_aimMode": "Position", "_range": [0, 10],
            "_lineOfSightConstraint": "None", "_movement": {{{}}})",
                                                                      movement)));
        caster.ExecuteAction(AbilityOf(caster), Forward * aim);
        EXPECT_TRUE(RunUntilStep(AbilityOf(caster), ActionStep::Executing));
        return caster;
    }
    /// Answers where the caster has come to rest, and removes it.
    Vec3 Finish(GameCharacter& caster) {
        EXPECT_TRUE(RunUntilStep(AbilityOf(caster), ActionStep::None));
        // A movement may switch these on while it runs, as the invulnerable jump does, so they
        // have to be off again at the end.
        EXPECT_FALSE(caster.Stats().IsFlying() || caster.Stats().IsImmortal() || caster.Stats().IsInvulnerable());
        const Vec3 position = caster.PositionCenter();
        caster.ForceUnspawn();
        return position;
    }
    /// A band of one sign across the room, from z = 1.5 to 3.5, with a way round at the west side.
    void LoadBand(char sign) {
        // Fifteen rows centred on the origin put row 7 at z = 0, so rows 4 and 5 lie at z = 3 and
        // z = 2.
        std::vector<std::string> grid(15, "...........");
        grid.front()[5] = '^';
        grid.back()[5] = '@';
        grid[4] = grid[5] = ".." + std::string(9, sign);
        LoadRoom(grid);
    }
};

TEST_F(AbilityMovementTest, EachKindEndsWhereItShouldAtAnyFrameRate) {
    struct Case {
        const char* movement;
        // Both are distances north of the start; a negative end lies behind the caster.
        float aim, end;
    };
    for (const int fps : {20, 60}) {
        SetFps(fps);
        // The aim is first brought into range: a minimum of 4 lifts 1 to 4, [2, 20] lifts 0.5 to
        // 2, and [0, 2] cuts 5 to 2, which backward turns into -2. The offset of -1 ends the slide
        // at 4 instead of 5.
        for (const Case& c : {
                 Case{R"("type": "JumpMovement")", 5, 5},
                 Case{R"("type": "JumpMovement", "_backward": true, "_invulnerable": true)", 3, -3},
                 Case{R"("type": "JumpMovement", "_minDistance": 4)", 1, 4},
                 Case{R"("type": "JumpMovement", "_range": [2, 20], "_delay": 0.2)", 0.5f, 2},
                 Case{R"("type": "JumpMovement")", 0, 0},
                 Case{R"("type": "SlideMovement", "_speed": 8, "_averageSpeed": 8, "_distanceOffset": -1)", 5, 4},
                 Case{R"("type": "WarpMovement", "_delay": 0.1)", 5, 5},
                 Case{R"("type": "WarpMovement", "_backward": true, "_range": [0, 2])", 5, -2},
             }) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", c.movement, fps));
            EXPECT_THAT(Finish(Launch(c.movement, c.aim)), IsNear(Forward * c.end, 0.1f));
        }
    }
}

TEST_F(AbilityMovementTest, AJumpPeaksHalfwayAndCannotBeKilledInTheAir) {
    GameCharacter& caster = Launch(R"("type": "JumpMovement")", 4);
    RunFor(0.39);
    EXPECT_NEAR(GameCharacterFX::From(&caster)->ModifierAltitude(), 1.5f, 0.02f);
    // The blow far exceeds the hit points, yet death is put off, not refused: the caster is still
    // alive 0.2 seconds later and dies within the second after that.
    Hurt(caster, 1000);
    RunFor(0.2);
    EXPECT_TRUE(caster.IsAlive());
    EXPECT_TRUE(RunUntil([&] { return !caster.IsAlive(); }, 1));
}

TEST_F(AbilityMovementTest, ObstaclesStopOnlyWhatCannotPassThem) {
    constexpr const char* Jump = R"("type": "JumpMovement")";
    constexpr const char* Slide = R"("type": "SlideMovement", "_speed": 10, "_averageSpeed": 10)";
    constexpr const char* PitSlide = R"("type": "SlideMovement", "_speed": 10, "_averageSpeed": 10, "_passPit": true)";
    struct Case {
        char sign;
        const char* movement;
        bool getsThrough;
    };
    for (const Case& c :
         {Case{'_', Slide, false}, Case{'_', PitSlide, true}, Case{'o', PitSlide, false}, Case{'o', Jump, true},
          Case{'X', Jump, false}, Case{'X', R"("type": "WarpMovement")", true}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.movement, c.sign));
        LoadBand(c.sign);
        // The band begins at 1.5, so a stopped caster rests about 0.3 short of it. The way round
        // in the west is not taken.
        EXPECT_THAT(Finish(Launch(c.movement, 5)), IsNear(Forward * (c.getsThrough ? 5 : 1.2f), 0.15f));
    }
}

TEST_F(AbilityMovementTest, AJumpThatWouldEndInAPitIsSteeredToItsEdge) {
    LoadBand('_');
    // The minimum distance moves the landing from 1 to 2.2, inside the band, so the jump has to be
    // pulled back to the near side.
    const Vec3 end = Finish(Launch(R"("type": "JumpMovement", "_minDistance": 2.2)", 1));
    EXPECT_THAT(end, IsNear(Forward * 1.2f, 0.2f));
}

TEST_F(AbilityMovementTest, AJumpThatLandsOnSomebodyBouncesOff) {
    GameCharacter& other = SpawnAlly(Forward * 4.f);
    GameCharacter& caster = Launch(R"("type": "JumpMovement")", 4);
    // The position is checked at recovery, when the bounce must be over and control already
    // returned.
    ASSERT_TRUE(RunUntilStep(AbilityOf(caster), ActionStep::Recovering));
    EXPECT_GT(caster.DistanceTo(other, true), 0.59f);
    EXPECT_TRUE(caster.IsControllable());
}

}  // namespace
