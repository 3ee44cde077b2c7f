/*
 * Checks that animations follow what a character does: attacks strike at the set time, combos pick
 * the right state, channels run on, the head turns to a foe, and a failed dash makes the player
 * stumble. The tests drive CharacterAnimation or raise the event, run frames and compare the hash
 * of the animator's current state. Stop(false) lets an attack play out to Idle, while Stop(true)
 * ends it by the next frame.
 */
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/animation/CharacterAnimationInfo.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "tests/support/CreatureTest.h"

using namespace engine;
using namespace game;

namespace {

class CharacterAnimationTest : public CreatureTest {
protected:
    static int StateOf(const CharacterAnimation& animation) { return animation.Animator()->CurrentState().NameHash; }
};

TEST_F(CharacterAnimationTest, EveryActionStrikesOnTimeAndReturnsToIdle) {
    CharacterAnimation& animation = *CharacterAnimation::From(&SpawnAnt());
    // Goes through the enumerators themselves, so an action added to the enum is tested without a
    // change here.
    for (const Enumerator& named : EnumeratorsOf<ActionAnimation>()) {
        SCOPED_TRACE(named.Name);
        const auto action = static_cast<ActionAnimation>(named.Number);
        animation.PlayHold(action);
        RunFor(0.3);
        EXPECT_EQ(StateOf(animation), CharacterAnimationInfo::GetIDHold(action));

        animation.Play(action, 0.4f, 0);
        RunFrames(25);
        const StateInfo state = animation.Animator()->CurrentState();
        // Play was given 0.4 s for the strike. At that moment the clip has to stand at Ratio, the
        // share of the state's length at which its blow falls.
        EXPECT_NEAR(state.NormalizedTime, animation.AnimationInfo()->GetActionInfo(state.NameHash).Ratio, 0.001f);
        EXPECT_TRUE(animation.IsAttacking() && !animation.IsAttackHolding());

        animation.Stop(false);
        EXPECT_TRUE(RunUntil([&] { return StateOf(animation) == AnimatorHash::Idle; }, 1.7));
        EXPECT_FALSE(animation.IsAttacking() || animation.IsProceduralAnimationsPaused());
    }
}

TEST_F(CharacterAnimationTest, ComboStepsGoRoundTheirChainOrIntoTheChannel) {
    using enum ActionAnimation;
    const auto& info = Load<CharacterAnimationInfo>(
        R"({"base": "animation/character-info", "_baseAttackLightCount": 2, "_baseAttackAccurateCount": 0})");
    // Steps count from 0 and state names from 1. With two light attacks step 2 wraps to Light1,
    // and -1 also gives Light1. Accurate has a count of 0 and still finds Accurate1, so the
    // wrapping must not divide by it.
    const std::tuple<ActionAnimation, int, const char*> cases[] = {
        {Light, -1, "Light1"}, {Light, 1, "Light2"},       {Light, 2, "Light1"}, {Heavy, 2, "Heavy3"},
        {Heavy, 3, "Heavy1"},  {Accurate, 1, "Accurate1"}, {Spin, 0, "Spin"},    {UseItem, 2, "UseItemChannel"}};
    for (const auto& [action, step, state] : cases)
        EXPECT_EQ(info.GetIDAttack(action, step), StringToHash(state)) << state;
}

TEST_F(CharacterAnimationTest, AChannelRunsOnUntilItIsStoppedAndACancelledHoldLeavesNothing) {
    CharacterAnimation& animation = *CharacterAnimation::From(&SpawnAnt());
    animation.Play(ActionAnimation::Spin, 0.2f, 1);
    RunFor(1);
    animation.Play(ActionAnimation::Spin, 0.2f, 2);
    RunFrames();
    // Above 2 the clip has gone round more than twice. A second Play that restarted it would leave
    // the time near 0.
    EXPECT_GT(animation.Animator()->CurrentState().NormalizedTime, 2);
    animation.Stop(true);
    RunFrames();
    EXPECT_EQ(StateOf(animation), AnimatorHash::Idle);

    animation.PlayHold(ActionAnimation::Heavy);
    // The hold is cancelled before a frame has run, so the animator must not enter it afterwards.
    animation.Stop(true);
    RunFrames();
    EXPECT_EQ(StateOf(animation), AnimatorHash::Idle);
    EXPECT_FALSE(animation.IsAttacking() || animation.IsAttackHolding());
}

TEST_F(CharacterAnimationTest, TheHeadFollowsANearFoeWithinItsLimit) {
    struct Case {
        Vec3 Foe;
        float Yaw;
    };
    GameCharacter& ant = SpawnAnt("", R"("_headTransform": "@Head")", {0, 0, -5});
    // The ant stands at z = -5. The first foe is at about 44 degrees and is followed. The second,
    // at about -88, is followed up to the limit of -45. One behind the ant and one 12 units away
    // leave the head straight.
    for (const Case& c :
         {Case{{3, 0, -1.9f}, 45}, Case{{-3, 0, -4.9f}, -45}, Case{{0, 0, -7}, 0}, Case{{5, 0, 6}, 0}}) {
        Player->WarpTo(c.Foe, {});
        RunFor(1.5);
        EXPECT_NEAR(YawOf(FX(ant).HeadTransform()->Forward()), c.Yaw, 3) << c.Foe.x;
    }
}

using StumbleTest = RoomTest;

TEST_F(StumbleTest, AFailedDashStunsBrieflyButNeverStandsAKnockedOutPlayerUp) {
    GameCharacter& player = Spawn(Content::Load<GameCharacter>("player/vorbex"));
    const Animator& animator = *CharacterAnimation::From(&player)->Animator();
    RunFor(1);
    for (const bool knockedOut : {false, true}) {
        // Raises the event of a failed dash directly, so no stamina has to be used up first.
        player.GetComponent<PlayerInput>()->RaiseDashExecuted(true);
        RunFor(0.2);
        EXPECT_EQ(animator.CurrentState().NameHash, AnimatorHash::Stunned);
        // Struck while still stunned: the end of the stumble must not put a knocked-out player
        // back to Idle. This round comes last because the player stays down.
        if (knockedOut) Hurt(player, 100000);
        RunFor(0.5);
        ASSERT_EQ(player.GetComponent<PlayerInfo>()->IsKnockedOut(), knockedOut);
        EXPECT_EQ(animator.CurrentState().NameHash, knockedOut ? AnimatorHash::Stunned : AnimatorHash::Idle);
    }
}

}  // namespace
