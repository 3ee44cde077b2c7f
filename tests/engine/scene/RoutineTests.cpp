/*
 * Runs coroutines on a component and checks when they advance, what ends them and when their
 * memory is released. Runner supplies the routines and counts progress in Steps, which most tests
 * read after running a set number of frames. A routine takes its first step inside StartRoutine,
 * so counts begin at 1 before any frame has run. Tasks pass values upward through co_await, and a
 * routine can also be driven by another one.
 */
#include "engine/scene/Completion.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    /// Runs `step` every turn. The token shows when the routine's locals have been destroyed.
    Routine Loop(std::function<void()> step, std::shared_ptr<int> token = std::make_shared<int>()) {
        for (;; co_await NextFrame()) {
            step();
            ++*token;
            ++Steps;
        }
    }
    Routine After(Wait wait) {
        co_await wait;
        ++Steps;
    }
    Task<int> Sum(Completion<int> later) {
        co_await After(RealSeconds(0.1f));
        co_return 1 + co_await later.Result();
    }
    Routine Keep(Task<int> task) { Steps = co_await task; }
    // Drives the inner routine itself, waiting between steps for whatever the inner one waits for.
    Routine StepByHand(Routine inner) {
        while (inner.Step()) co_await inner.Pending();
        Steps += 10;
    }

    int Steps = 0;
    RoutineHandle Handle;
};

class RoutineTest : public EngineTest {
protected:
    static Runner& NewRunner() { return Node::Create("Runner").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, ARoutineThatEndsItselfFinishesItsStepAndIsThenFreed) {
    using Ending = void (*)(Runner&);
    for (const Ending end : std::initializer_list<Ending>{
             [](Runner& r) { r.Handle.Stop(); }, [](Runner& r) { r.GetNode().SetActive(false); },
             [](Runner& r) { r.GetNode().DestroyNow(); }, [](Runner& r) { r.DestroyNow(); }}) {
        Runner& runner = NewRunner();
        const auto token = std::make_shared<int>();
        // The ending comes in the second step, when Steps is 1, because Handle is assigned only
        // after the first step has returned.
        runner.Handle = runner.StartRoutine(runner.Loop([&] { runner.Steps == 1 ? end(runner) : void(); }, token));
        EXPECT_EQ(*token, 1);
        RunFrames(3);
        EXPECT_EQ(*token, 2);
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(RoutineTest, OnlyBoundRoutinesEndWithTheNodeAndAllEndWithTheirOwner) {
    Runner& runner = NewRunner();
    const RoutineHandle bound = runner.StartRoutine(runner.Loop([] {}));
    const RoutineHandle unbound = Routines::StartUnbound(runner, runner.Loop([] {}));
    Runner& waiter = NewRunner();
    // The waiter goes on when the awaited routine ends, even if that one was stopped.
    waiter.StartRoutine(waiter.After(bound.operator co_await()));

    runner.SetEnabled(false);
    // Disabling the component ends nothing; deactivating its node ends the bound routine, and only
    // destruction ends the unbound one.
    EXPECT_TRUE(bound.IsRunning());
    runner.GetNode().SetActive(false);
    EXPECT_TRUE(!bound.IsRunning() && unbound.IsRunning());
    EXPECT_FALSE(runner.StartRoutine(runner.Loop([] {})).IsRunning());
    runner.GetNode().Destroy();
    RunFrames(2);
    EXPECT_FALSE(unbound.IsRunning());
    EXPECT_EQ(waiter.Steps, 1);
}

TEST_F(RoutineTest, ARoutineThatOutlivesItsTargetEndsWithALoggedError) {
    const Ref<Node> target = Node::Create("Target");
    Runner& runner = NewRunner();
    // The first step still finds the target. A later one uses the dead reference, and the
    // exception from that ends the routine.
    const RoutineHandle handle = runner.StartRoutine(runner.Loop([=] { target->SetName("Seen"); }));
    target->Destroy();
    ExpectError("destroyed object");
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsAndPhasesKeepTheirTime) {
    struct Case {
        Wait (*wait)();
        float timeScale;
        int frames;
    };
    constexpr int Never = 100;
    // A frame lasts 1/60 second, so half a second takes 30 frames, or 6 at five times the speed. A
    // wait of 0 passes in one frame even while time stands still. The last case leaves the scale
    // at 1, which the counts below rely on.
    for (const Case& c : {Case{[] { return Seconds(0.5f); }, 1, 30}, Case{[] { return Seconds(0.5f); }, 5, 6},
                          Case{[] { return Seconds(0); }, 0, 1}, Case{[] { return Seconds(0.1f); }, 0, Never},
                          Case{[] { return Seconds(Infinity); }, 1, Never},
                          Case{[] { return RealSeconds(0.5f); }, 0, 30}, Case{EndOfFrame, 1, 1}}) {
        Time::SetScale(c.timeScale);
        Runner& runner = NewRunner();
        runner.StartRoutine(runner.After(c.wait()));
        int frames = 0;
        for (; frames < Never && runner.Steps == 0; ++frames) RunFrames();
        EXPECT_EQ(frames, c.frames);
    }

    Time::SetFixedStep(0.01f);
    Runner &physics = NewRunner(), &slow = NewRunner();
    physics.StartRoutine(physics.Loop([] {}), Phase::Physics);
    slow.StartRoutine(slow.Loop([] {}), Phase::Slow);
    RunFor(1);
    // One step at the start and then 100 of 0.01 seconds.
    EXPECT_NEAR(physics.Steps, 101, 2);
    EXPECT_NEAR(slow.Steps, 8, 1);
}

TEST_F(RoutineTest, TasksNestReturnValuesAndCanBeSteppedByHand) {
    Runner& runner = NewRunner();
    const Completion<int> later;
    runner.StartRoutine(runner.StepByHand(runner.Keep(runner.Sum(later))));
    RunFor(0.5);
    EXPECT_EQ(runner.Steps, 1);
    later.Set(4);
    // The first value stands: 1 + 4 = 5, and StepByHand adds 10. With 9 it would be 20.
    later.Set(9);
    RunFrames();
    EXPECT_EQ(runner.Steps, 15);
}

}  // namespace
