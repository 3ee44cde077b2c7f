/*
 * Sends finger presses, drags and releases through the engine's input and checks how the hero
 * moves, dashes or picks a target. TouchTest remembers where each finger is, so a drag or release
 * goes on from the last position, and each helper lets frames run so that the game sees the
 * change. The hero is not spawned in SetUp: a test calls SpawnAndBind when it wants one, which
 * also starts the count of dashes.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "game/ui/cursors/AttackCursor.h"
#include "game/ui/touch/UIDashCursor.h"
#include "game/ui/touch/UIMoveCursor.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

/// Positions are in screen widths.
class TouchTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        GameUI::Instance();
    }
    void SpawnAndBind() {
        SpawnHero();
        Controls->DashExecuted.Add([this](PlayerInput&, bool) { ++Dashes; });
        RunFrames(2);
    }

    void Press(int finger, Vec2 at) {
        Input::Press(finger, Pixels(_fingers[finger] = at));
        RunFrames();
    }
    void Drag(int finger, Vec2 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Equal steps make the speed the distance divided by the frames: 0.3 widths in 30
            // frames is 0.01 a frame.
            Input::Move(finger, Pixels(_fingers[finger] += by / static_cast<float>(frames)));
            RunFrames();
        }
    }
    void Lift(int finger) {
        Input::Release(finger, Pixels(_fingers[finger]));
        RunFrames();
    }
    // Both axes are scaled by the width, so a distance means the same in either direction.
    static Vec2 Pixels(Vec2 widths) { return widths * static_cast<float>(Screen::Width()); }

    int Dashes = 0;

private:
    std::array<Vec2, 3> _fingers;
};

TEST_F(TouchTest, ADragSteersFromWhereItBeganAndASlowReleaseOnlyStops) {
    SpawnAndBind();
    const RectTransform& stick = Scenes::FindComponent<UIMoveCursor>()->Transform();
    const Vec3 rest = stick.WorldCenter();

    Press(0, {0.2f, 0.8f});
    Drag(0, {0.3f, 0}, 30);
    EXPECT_NEAR(Distance(Controls->MoveDirection(), Vec2(1, 0)), 0, 0.01f);
    // The stick moves to where the finger came down, within 0.04 widths, and returns to its rest
    // on release.
    EXPECT_LT(Distance(Vec2(stick.WorldCenter()), Pixels({0.2f, 0.8f})), Pixels(Vec2(0.04f)).x);
    EXPECT_GT(Hero->PositionCenter().x, 2);

    Lift(0);
    EXPECT_EQ(Controls->MoveDirection(), Vec2());
    EXPECT_EQ(stick.WorldCenter(), rest);
    EXPECT_EQ(Dashes, 0);
}

TEST_F(TouchTest, AFlickDashesAlongItsLastSixFramesAndPlaysTheTrail) {
    SpawnAndBind();
    Press(0, {0.5f, 0.5f});
    // Quick, at 0.035 widths a frame, but too short in all to count as a flick.
    Drag(0, {0.14f, 0}, 4);
    Lift(0);
    EXPECT_EQ(Dashes, 0);

    Press(0, {0.5f, 0.5f});
    Drag(0, {-0.1f, 0}, 20);
    // Only this last stretch may set the direction. If the slow drag to the left counted too, the
    // dash would miss the point four units straight ahead.
    Drag(0, {0, 0.25f}, 6);
    // Taken just before the release, because the drags have already made the hero walk.
    const Vec3 start = Hero->PositionCenter();
    Lift(0);
    EXPECT_EQ(Dashes, 1);
    EXPECT_NE(Scenes::FindComponent<UIDashCursor>(), nullptr);
    RunFor(0.5);
    EXPECT_THAT(Hero->PositionCenter(), IsNear(start + Forward * 4.f, 0.2f));
    EXPECT_EQ(Scenes::FindComponent<UIDashCursor>(), nullptr);
}

TEST_F(TouchTest, ATouchWithoutADragIsATap) {
    SpawnAndBind();
    SpawnTarget({0, 0, 3});
    RunFor(0.3);
    Press(0, {0.3f, 0.6f});
    Lift(0);
    EXPECT_TRUE(Shown<AttackCursor>().at(0)->Manual());

    const Node& marker = *GameUI::Instance().GetNode().FindDescendant("Tap");
    EXPECT_NEAR(Distance(Vec2(marker.Position()), Pixels({0.3f, 0.6f})), 0, 1);
    EXPECT_GT(marker.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
}

TEST_F(TouchTest, TheSecondFingerSwipesButNeverSteers) {
    SpawnAndBind();
    Press(0, {0.3f, 0.4f});
    Drag(0, {0, -0.2f}, 10);
    Press(1, {0.5f, 0.8f});
    Drag(1, {0.4f, 0}, 5);
    Lift(1);
    EXPECT_EQ(Dashes, 1);
    EXPECT_LT(Controls->MoveDirection().y, -0.99f);

    Press(1, {0.5f, 0.8f});
    Drag(1, {0.1f, 0}, 10);
    // The second finger is still down, but it must not inherit the stick: its further drag leaves
    // the direction at zero.
    Lift(0);
    Drag(1, {0.2f, 0}, 20);
    EXPECT_EQ(Controls->MoveDirection(), Vec2());
}

TEST_F(TouchTest, ATimePauseReleasesTheStickAndTheFirstResumeRestoresTheScale) {
    SpawnAndBind();
    GameUI& ui = GameUI::Instance();
    Time::SetScale(5);
    Press(0, {0.3f, 0.4f});
    Drag(0, {0.2f, 0}, 5);

    ui.SetIsTimePaused(true);
    // A repeated pause must not store the stopped scale as the one to restore. One resume is
    // enough to bring back 5, so pauses do not nest.
    ui.SetIsTimePaused(true);
    Drag(0, {0.2f, 0}, 5);
    EXPECT_EQ(Controls->MoveDirection(), Vec2());
    ui.SetIsTimePaused(false);
    EXPECT_EQ(Time::Scale(), 5);
    Lift(0);
    EXPECT_EQ(Dashes, 0);
}

TEST_F(TouchTest, TouchesAndPausesBeforeThePlayerExistsDoNoHarm) {
    RunFrames(2);
    Press(0, {0.5f, 0.5f});
    Lift(0);
    GameUI::Instance().SetIsTimePaused(true);
    RunFrames(2);
    GameUI::Instance().SetIsTimePaused(false);

    SpawnAndBind();
    Press(0, {0.5f, 0.5f});
    Drag(0, {0.2f, 0}, 5);
    // The early touch and pause must leave nothing behind that blocks the stick once there is a
    // hero.
    EXPECT_GT(Controls->MoveDirection().x, 0.9f);
}

TEST_F(TouchTest, AReminderZoneSwapsTheJoystickForTheGesture) {
    SpawnAndBind();
    const CanvasGroup& stick = *Scenes::FindComponent<UIMoveCursor>()->GetComponent<CanvasGroup>();
    Place(R"({"base": "ui/run/touch/swipe-zone"})");
    RunFor(0.5);
    EXPECT_EQ(stick.Alpha(), 0);
    // Five units take the hero out of the zone, and the joystick comes back.
    Hero->SetPositionCenter(Forward * 5.f);
    RunFor(0.5);
    EXPECT_EQ(stick.Alpha(), 1);
}

}  // namespace
