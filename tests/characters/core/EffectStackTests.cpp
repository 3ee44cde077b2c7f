/*
 * Checks how a character adds up repeated applications of one effect, caps them, and undoes them
 * on expiry, on removal or when the character goes. Most tests use a Diary, an effect that logs
 * its apply, cancel and hide calls as text, so that their order and amounts can be compared with a
 * list. Its hooks let a test remove the stack or the character in the middle of such a call.
 * Several tests then add a second effect, because stacks are pooled and a leftover would show up
 * there.
 */
#include "game/characters/EffectStack.h"
#include "game/effects/Effect.h"
#include "game/effects/visuals/HitFX.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

/// An effect capped at 10 that writes down what its stack asks of it.
class Diary : public Effect {
public:
    float Intensity() const override { return 0; }
    float MaxIntensity() const override { return 10; }
    bool IsInstant() const override { return Instant; }

    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter*, EffectState*, float delta, Vec3, Vec3,
                               bool isStart) override {
        // The amount logged is the change asked for, not the total, so a second application of 4
        // reads "4" and the first one "start 4".
        Calls.push_back(fmt::format("{}{}", isStart ? "start " : "", delta));
        if (AtApply) {
            // Set just while the hook runs, since a cancel made from inside it comes before the
            // state below has been returned.
            _applying = true;
            AtApply(target);
            _applying = false;
        }
        return &_state;
    }
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float delta, bool isEnd) override {
        // The first application has not handed its state over yet.
        EXPECT_EQ(state, _applying ? nullptr : &_state);
        Calls.push_back(fmt::format("{}{}", isEnd ? "end " : "", delta));
        if (AtCancel) AtCancel(target);
        // Null at the end tells the stack that there is no state left to hold.
        return isEnd ? nullptr : state;
    }
    void OnRemoveFX(HitFX*, GameCharacter&, GameCharacter*) override { Calls.emplace_back("hide"); }

    bool Instant = false;
    std::function<void(GameCharacter&)> AtApply, AtCancel;
    std::vector<std::string> Calls;

private:
    EffectState _state;
    bool _applying = false;
};

class EffectStacks : public RoomTest {
protected:
    Diary First, Second;
};

TEST_F(EffectStacks, OnlyWhatFitsUnderTheCapIsAppliedAndTakenBack) {
    GameCharacter& target = SpawnDummy();
    // Three times 4 is 12, so the last application adds just the 2 that fit under 10. The expiries
    // come after 1, 2 and 3 seconds: the total falls to 8, which takes back 2, then to 4 and to 0,
    // which take back 4 each.
    for (const float duration : {3.f, 1.f, 2.f}) EXPECT_TRUE(target.AddEffect(First, nullptr, 4, duration));
    // Zero intensity or zero duration is turned down and leaves no entry in the diary.
    EXPECT_FALSE(target.AddEffect(First, nullptr, 0, 1));
    EXPECT_FALSE(target.AddEffect(First, nullptr, 1, 0));
    EXPECT_NEAR(target.GetEffectTimeLeft(First), 3, 0.001f);
    RunFor(3.2);
    EXPECT_THAT(First.Calls, ElementsAre("start 4", "4", "2", "-2", "-4", "end -4", "hide"));
    EXPECT_FALSE(target.HasEffect(First));
}

TEST_F(EffectStacks, LeavingOverlappingCappedSourcesTakesBackNoMoreThanWasApplied) {
    GameCharacter& target = SpawnDummy();
    Object left, right, stranger;
    target.AddEffect(First, &left, 8, Infinity);
    target.AddEffect(First, &right, 8, Infinity);
    // The stranger has added nothing, so its removal changes the amount by 0. Without left the
    // total drops from 16 to 8, and the applied amount from 10 to 8; right then takes the
    // remaining 8.
    for (const Object* source : {&stranger, &left, &right}) target.RemoveEffect(First, source);
    EXPECT_THAT(First.Calls, ElementsAre("start 8", "2", "0", "-2", "end -8", "hide"));
}

TEST_F(EffectStacks, AnInstantEffectLeavesNoStack) {
    GameCharacter& target = SpawnDummy();
    First.Instant = true;
    target.AddEffect(First, nullptr, 12);
    // The application is capped at 10, while the closing cancel carries the 12 that was requested.
    EXPECT_THAT(First.Calls, ElementsAre("start 10", "hide", "end -12"));
    EXPECT_FALSE(target.HasEffect(First));
}

TEST_F(EffectStacks, AStackRemovedAtItsOwnNotificationIsCancelledInFull) {
    GameCharacter& target = SpawnDummy();
    // The listener runs while AddEffect is still at work, so the stack disappears under its own
    // caller.
    target.StatsChanged.Add([&](GameCharacter&) { target.RemoveAllStackEffect(First); });
    target.AddEffect(First, nullptr, 3, 0.1f);
    EXPECT_THAT(First.Calls, ElementsAre("start 3", "end -3", "hide"));

    // The same pooled stack serves next, with nothing in it.
    target.AddEffect(Second, nullptr, 5, 60);
    // Runs past the 0.1 seconds of the first effect; had its record survived in the reused stack,
    // the total would not be 5.
    RunFor(0.5);
    EXPECT_EQ(target.GetEffectStack(Second)->TotalIntensity(), 5);
}

TEST_F(EffectStacks, AStackRemovedByItsOwnApplicationKeepsNoRecordOfIt) {
    GameCharacter& target = SpawnDummy();
    // Here the removal comes even earlier, before the stack has received a state or recorded the
    // application.
    First.AtApply = [this](GameCharacter& character) { character.RemoveAllStackEffect(First); };
    target.AddEffect(First, nullptr, 3, 0.1f);
    EXPECT_FALSE(target.HasEffect(First));

    target.AddEffect(Second, nullptr, 5, 60);
    RunFor(0.5);
    // A record left from the first effect would expire within the half second and add a cancel to
    // this list.
    EXPECT_THAT(Second.Calls, ElementsAre("start 5"));
}

TEST_F(EffectStacks, AnEndThatRemovesTheCharacterEndsEveryStackOnce) {
    GameCharacter& target = SpawnDummy();
    // Both effects run out at 0.2 seconds, so the first end removes the character while the second
    // stack is also due. Neither may be ended twice.
    First.AtCancel = [](GameCharacter& character) { character.ForceUnspawn(); };
    target.AddEffect(First, nullptr, 1, 0.2f);
    target.AddEffect(Second, nullptr, 2, 0.2f);
    RunFor(0.5);
    EXPECT_THAT(First.Calls, ElementsAre("start 1", "end -1", "hide"));
    EXPECT_THAT(Second.Calls, ElementsAre("start 2", "end -2", "hide"));

    First.AtCancel = nullptr;
    GameCharacter& next = SpawnDummy();
    next.AddEffect(First, nullptr, 1, 60);
    next.AddEffect(Second, nullptr, 1, 60);
    // A stack returned to the pool twice would be handed out twice, and both effects would then
    // share it.
    EXPECT_NE(next.GetEffectStack(First), next.GetEffectStack(Second));
}

TEST_F(EffectStacks, AMaskRemovesEveryStackThatSharesATag) {
    GameCharacter& target = SpawnDummy();
    // Two separate effects carry the restraint tag, so removing by its mask has to find more than
    // one stack.
    for (const char* tag : {"restraint", "restraint", "water"}) {
        target.AddEffect(Load<Effect>(fmt::format(R"({{"type": "StatsEffect", "_tags": ["effects/tags/{}"]}})", tag)),
                         nullptr);
    }
    const std::uint32_t restraint = Content::Load<EffectTag>("effects/tags/restraint");
    const std::uint32_t water = Content::Load<EffectTag>("effects/tags/water");
    EXPECT_EQ(target.GetEffectTagMask(), restraint | water);
    target.RemoveAllStackEffect(restraint);
    EXPECT_EQ(target.GetEffectTagMask(), water);
}

TEST_F(EffectStacks, AStackLetsGoOfAVisualThatHasMovedOnToAnother) {
    Effect& effect = Load<Effect>(R"({"type": "StatsEffect", "_duration": 60, "_hitFX": "fx/heal"})");
    GameCharacter& first = SpawnDummy();
    GameCharacter& second = SpawnDummy({2, 0, 0});
    first.AddEffect(effect, nullptr);
    HitFX* visual = first.GetEffectStack(effect)->FX();
    // The heal visual finishes long before the 60 seconds of the effect, so it is back in the pool
    // while the first stack still stands.
    ASSERT_TRUE(RunUntil([&] { return visual->AvailableAtPool(); }));
    second.AddEffect(effect, nullptr);
    EXPECT_EQ(second.GetEffectStack(effect)->FX(), visual);
    // If the first stack kept the pointer, its end could hide a visual that now belongs to the
    // second character.
    EXPECT_EQ(first.GetEffectStack(effect)->FX(), nullptr);
}

TEST_F(EffectStacks, TheThirtyThirdTagIsRefusedLoudly) {
    // Tags are bits of a 32-bit mask, so a 33rd has no bit of its own.
    ExpectError("Can't have more than 32 EffectTag");
    for (int i = 0; i < 33; ++i) Load<EffectTag>(R"({"type": "EffectTag"})");
}

}  // namespace
