/*
 * Places nodes whose animators and clips are written out as JSON, lets frames pass and compares
 * the states entered, the calls made and the values on the nodes with figures worked out by hand.
 * Witness collects state names, and Bell adds up the numbers that events pass to it, so that one
 * total tells the events apart. Both are registered in the fixture's constructor, before a
 * controller names them. Frames run at 60 a second unless a test sets another rate.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TailAnimator.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Notes the states that it hears of.
class Witness : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const StateInfo& state, int) override {
        for (const char* name : {"Hidden", "Showing", "Shown", "Hiding"}) {
            if (StringToHash(name) == state.NameHash) Entered.emplace_back(name);
        }
    }

    std::vector<std::string> Entered;
};

/// Counts a clip's calls.
class Bell : public Component {
public:
    static void Describe(Type<Bell>& type) {
        type.Field("level", &Bell::Level);
        type.Method("Ring", &Bell::Ring);
    }
    void Ring(int times) { Rings += times; }

    Vec2 Level{1, 1};
    int Rings = 0;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Types::Add<Witness>();
        Types::Add<Bell>();
    }

    Animator& PlacePopup() {
        // Hiding lasts 0.4 / 2 = 0.2 seconds because of its speed. RealTime lets the popup run on
        // at a time scale of 0.
        return Place<Animator>(R"({"Animator": {"updateMode": "RealTime", "controller": {
            "parameters": {"Hide": true}, "behaviours": ["Witness"],
            "states": {"Hidden": {"on": {"!Hide": "Showing"}},
                       "Showing": {"length": 0.2, "on": {"Hide": "Hiding", "end": "Shown"}},
                       "Shown": {"on": {"Hide": "Hiding"}},
                       "Hiding": {"length": 0.4, "speed": 2, "on": {"end": "Hidden"}}}}}})");
    }
    std::vector<std::string> Heard(Animator& animator) {
        // Showing and Hiding take 0.2 seconds each, so the popup has settled after half a second.
        // Emptying the list leaves only new states for the next call.
        RunFor(0.5);
        return std::exchange(animator.GetBehaviour<Witness>()->Entered, {});
    }
};

TEST_F(AnimatorTest, APopupReportsItsStatesHoweverHurriedlyItIsUsed) {
    Time::SetScale(0);
    Animator& popup = PlacePopup();
    EXPECT_THAT(Heard(popup), ElementsAre("Hidden"));

    popup.SetBool("Hide", false);
    popup.SetBool("Hide", true);
    // From Hidden, the way to Hiding leads through Showing, which is left within the same frame
    // and so is not reported.
    EXPECT_THAT(Heard(popup), ElementsAre("Hiding", "Hidden")) << "shown and hidden in one frame";

    popup.GetNode().SetActive(false);
    popup.SetBool("Hide", false);
    popup.GetNode().SetActive(true);
    EXPECT_THAT(Heard(popup), ElementsAre("Showing", "Shown")) << "activated by being shown";

    popup.SetBool("Hide", true);
    popup.Play("Hidden", 0, 1);
    popup.SetBool("Hide", false);
    EXPECT_THAT(Heard(popup), ElementsAre("Showing", "Shown")) << "hidden at once and shown again";
}

TEST_F(AnimatorTest, ItStartsOverWhenEnabledAgainUnlessItKeepsItsState) {
    for (const bool keeps : {false, true}) {
        Animator& popup = PlacePopup();
        popup.KeepsState = keeps;
        popup.SetBool("Hide", false);
        RunFor(0.5);
        popup.SetEnabled(false);
        popup.SetEnabled(true);
        RunFrames();
        // Hidden also shows that the parameter went back to true: with Hide still false the popup
        // would have gone on to Showing.
        EXPECT_EQ(popup.CurrentState().NameHash, StringToHash(keeps ? "Shown" : "Hidden"));

        popup.Play("Hiding");
        popup.Play("NoSuchState");
        // The unknown state leaves Hiding in place, and its length takes in the speed: 0.4 / 2 =
        // 0.2.
        EXPECT_FLOAT_EQ(popup.CurrentState().Length, 0.2f);
    }
}

TEST_F(AnimatorTest, BlendsFadesAndAdditiveLayersMixAboutTheRestPose) {
    Animator& animator = Place<Animator>(R"({"Animator": {"controller": {
        "parameters": {"Pace": 0.25, "Stop": "trigger"},
        "states": {"Move": {"blend": "Pace", "on": {"Stop": ["Still", 1]},
                            "clips": [{"tracks": {"Body,Ghost:move.y": 4}}, {"tracks": {"Body:move.y": 8}}]},
                   "Still": {}},
        "layers": {"Over": {"additive": true, "states": {"Lift": {"tracks": {"Body:move.y": 1, "Body:grow": 2}}}}}}},
        "children": {"Body": {"position": [3, 10, 0], "scale": 3}}})");
    Node& body = animator.GetNode().Child(0);
    RunFrames();
    // A Pace of 0.25 gives 0.75 * 4 + 0.25 * 8 = 5, the layer adds 1, and the rest height of 10
    // makes 16. Growth multiplies instead: 3 * 2 = 6.
    EXPECT_EQ(body.LocalPosition(), Vec3(3, 16, 0));
    EXPECT_EQ(body.LocalScale(), Vec3(6));

    body.SetLocalPosition({7, 0, 0});
    animator.SetTrigger("Stop");
    RunFrames(30);
    // Half of the one-second fade has passed: 5 has fallen to 2.5 and the layer still adds 1, so
    // 10 + 3.5. The y of 0 set above does not count, as the rest pose is the base.
    EXPECT_NEAR(body.LocalPosition().y, 13.5f, 0.01f);
    EXPECT_EQ(body.LocalPosition().x, 7) << "no track drives x";
    EXPECT_FALSE(animator.GetBool("Stop"));

    animator.Rebind();
    EXPECT_EQ(body.LocalPosition().y, 10);
}

TEST_F(AnimatorTest, TracksReadKeysWavesMirrorsAndFields) {
    Node& node = Place(R"({"Bell": {}, "Animation": {"clip": {"length": 2, "ease": "Linear", "tracks": {
        "Bell.level.y": [0, 8, 0],
        "Wing*:move": {"sine": [1, 2, 0], "mirror": true},
        "Lamp:scale": [[0, 0], [0.5, 4, "InQuad"]],
        "Lamp:active": [[0, true], [0.9, false]]}}},
        "children": {"WingL": {"position": [-1, 0, 0]}, "WingR": {"position": [1, 0, 0]}, "Lamp": {}}})");
    // The first frame shows time 0, so 31 frames reach 0.5 of 2 seconds, a quarter of the clip.
    // There level.y is halfway to 8, the sine is at its peak, and the lamp, halfway to its second
    // key, has 0.5 * 0.5 * 4 = 1.
    RunFrames(31);
    EXPECT_EQ(node.GetComponent<Bell>()->Level.x, 1);
    EXPECT_NEAR(node.GetComponent<Bell>()->Level.y, 4, 0.001f);
    EXPECT_LT(Distance(node.Child(0).LocalPosition(), Vec3(-2, 2, 0)), 0.001f);
    EXPECT_LT(Distance(node.Child(1).LocalPosition(), Vec3(2, 2, 0)), 0.001f);
    EXPECT_NEAR(node.Child(2).LocalScale().z, 1, 0.001f);
    EXPECT_TRUE(node.Child(2).IsActiveSelf());

    RunFor(2);
    EXPECT_FALSE(node.Child(2).IsActiveSelf());
    EXPECT_FALSE(node.GetComponent<Animation>()->IsPlaying());
}

TEST_F(AnimatorTest, EventsFireOnceARoundAndMayDisableTheirAnimator) {
    // At this rate the middle of a round falls between two frames, and its event must still be
    // neither lost nor repeated.
    SetFps(7);
    Bell& bell = Place<Bell>(R"({"Bell": {}, "Animator": {"controller": {"states": {
        "Round": {"loop": true, "events": [[0, "Bell.Ring", 1], [0.5, "Bell.Ring", 10]], "on": {"@2.7": "Last"}},
        "Last": {"length": 0.1, "events": [[1, "Node.SetActive", false], [1, "Bell.Ring", 100]]}}}}})");
    RunFor(5);
    // Three rounds begin and three pass their middle before 2.7: 3 * 1 + 3 * 10 = 33. Last adds
    // 100, though the event listed before it has already switched the node off.
    EXPECT_EQ(bell.Rings, 133);
    EXPECT_FALSE(bell.GetNode().IsActiveSelf());
}

TEST_F(AnimatorTest, MistakesInAControllerAreNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("on": {"end": "Idel"})", "did you mean \"Idle\""},
        {R"("on": {"Go": "Idle"})", "has no \"Go\""},
        {R"("tracks": {"Body:Bell.levle": 1})", "did you mean \"level\""},
        {R"("tracks": {"move.y": [[0, 1], [1.5, 2]]})", "rise from 0 to 1"},
        {R"("events": [[0, "Bell.Toll"]])", "no method \"Toll\""},
    };
    // Each fragment becomes the body of the state Idle. No child Body is placed, so the misspelt
    // field is found without a node to drive.
    for (const auto& [state, complaint] : cases) {
        ExpectError(complaint);
        Place(R"({"Animator": {"controller": {"states": {"Idle": {)" + state + "}}}}}");
        RunFrames();
    }
}

TEST_F(AnimatorTest, ATailTrailsByItsWeightAndComesToRest) {
    for (const float weight : {0.f, 1.f}) {
        auto& tail = Place<TailAnimator>(R"({"TailAnimator": {}, "children": {"Tail1": {"children": {
            "Tail2": {"position": [0, 0, -0.5]}}}}})");
        tail.Weight = weight;
        const Node& tip = *tail.GetNode().FindDescendant("Tail2");
        RunFrames(2);
        tail.GetNode().SetPosition({0.2f, 0, 0});
        RunFrames();
        // With weight 0 the tip moves along at once; with weight 1 it has covered at most 0.04
        // after one frame.
        EXPECT_NEAR(tip.Position().x, weight == 0 ? 0.2f : 0.02f, 0.02f);
        RunFor(2);
        EXPECT_NEAR(tip.Position().x, 0.2f, 0.005f);
    }
}

}  // namespace
