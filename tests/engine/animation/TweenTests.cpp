/*
 * Drives plain variables through tweens at 60 frames a second and compares them with the values
 * due at that moment.
 */
#include "engine/animation/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // The start value is read through a getter, and both lambdas hold the variable by reference,
    // so it must outlive the tween.
    Tween MoveTo(const Object& target, float& value, float to, float duration) {
        return Tween::To(
                   target, [&value] { return value; }, [&value](float now) { value = now; }, to, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ItGoesOnWhileItsTargetIsInactiveAndDiesWithIt) {
    Node& target = Node::Create("Target");
    int count = 0;
    bool completed = false;
    const Tween tween =
        Tween::FromTo(target, [&](int now) { count = now; }, 0, 100, 1).OnComplete([&] { completed = true; });
    target.SetActive(false);
    RunFrames(30);
    // Half the time gives three quarters of the way, as the default ease slows down towards its
    // end.
    EXPECT_EQ(count, 75);

    target.DestroyNow();
    RunFor(1);
    EXPECT_EQ(count, 75);
    EXPECT_FALSE(tween.IsPlaying() || completed);
}

TEST_F(TweenTest, ASequenceTakesEachStartValueInItsTurnAndEndsExactly) {
    Node& target = Node::Create("Target");
    float x = 0, y = 0;
    int completions = 0;
    Tween::Sequence(target)
        .Append(MoveTo(target, x, 10, 0.5f))
        .AppendInterval(0.5f)
        .Append(MoveTo(target, x, 20, 1))
        .Join(MoveTo(target, y, 1, 0.25f))
        .SetDelay(1)
        .SetId("rise")
        .OnComplete([&] { ++completions; });
    RunFrames(150);
    // 150 frames are 2.5 seconds, 1.5 after the delay: the second move is halfway from 10 to 20.
    // Had it taken its start when it was built, x would be 10.
    EXPECT_NEAR(x, 15, 0.01f);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(Tween::CountPlaying("rise"), 1);

    RunFor(1);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::CountPlaying("rise"), 0);
}

TEST_F(TweenTest, AnEndlessSequenceOnRealTimeRunsThroughAPause) {
    Node& target = Node::Create("Target");
    float glow = 0, paused = 0;
    Time::SetScale(0);
    Tween::Sequence(target)
        .Append(MoveTo(target, glow, 1, 0.5f))
        .Append(MoveTo(target, glow, 0, 0.5f))
        .SetLoops(Tween::Endless)
        .SetRealTime();
    MoveTo(target, paused, 1, 0.5f);
    RunFrames(195);
    // 195 frames are 3.25 seconds: three loops of 1 second and half of the next rise.
    EXPECT_NEAR(glow, 0.5f, 0.01f);
    EXPECT_EQ(paused, 0);
}

}  // namespace
