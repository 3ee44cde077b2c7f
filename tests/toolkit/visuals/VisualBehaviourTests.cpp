/*
 * Runs small visual components in a live scene and reads back what they wrote after a set stretch
 * of time. Most tests place a node from JSON text, step the engine with RunFrames or RunFor, then
 * look at a renderer, a transform or an enabled state. The colour blender is used on its own, yet
 * its flashes age by the same engine time. Expected values follow from the curve keys and
 * durations in the text, so changing one means recomputing the other.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"
#include "toolkit/visuals/ColorBlender.h"
#include "toolkit/visuals/ColorOverTime.h"
#include "toolkit/visuals/MaterialPropertyAnimator.h"
#include "toolkit/visuals/ShaderFloatPropertySetter.h"
#include "toolkit/visuals/relays/AnimationEventUtils.h"

using namespace engine;
using namespace toolkit;

namespace {

class Notebook : public Component {
public:
    // The name given here is what the "call" text "Notebook.Note" is matched against, so the two
    // must agree.
    static void Describe(Type<Notebook>& type) { type.Method("Note", &Notebook::Note); }
    void Note(int value) { Values.push_back(value); }

    std::vector<int> Values;
};

using VisualBehaviourTest = EngineTest;

TEST_F(VisualBehaviourTest, FlashesAreAveragedByWeightUntilEachEnds) {
    ColorBlender blender;
    // Weights 0.2 and 0.6 sum to 0.8, so red gets 0.2 / 0.8 = 0.25 and blue 0.6 / 0.8 = 0.75,
    // while alpha is the larger weight, 0.6.
    blender.Add(Curve::Constant(0.2f, 0, 2), {1, 0, 0, 1}, 0);
    blender.Add(Curve::Constant(0.6f), {0, 0, 1, 1}, 0.5f);
    const Color both = blender.GetColor(Color::Clear);
    EXPECT_FLOAT_EQ(both.r, 0.25f);
    EXPECT_FLOAT_EQ(both.b, 0.75f);
    EXPECT_FLOAT_EQ(both.a, 0.6f);

    RunFor(1);
    // With the blue flash over, red is the whole average whatever its weight, and it is added to
    // white without clamping: 1 + 1 = 2.
    EXPECT_EQ(blender.GetColor(Color::White), (Color{2, 1, 1, 1}));
    RunFor(1.1);
    // The red flash ended at 2 s and 2.1 s have passed. Averaging alone would raise this tiny
    // weight to 0.0005 / 0.0005 = 1, so it has to count as nothing.
    blender.Add(Curve::Constant(0.0005f), Color::White, 1);
    EXPECT_EQ(blender.GetColor(Color::Black), Color::Black);
}

TEST_F(VisualBehaviourTest, ColourOverTimeLoopsOrEndsOnItsLastColour) {
    for (const bool loops : {true, false}) {
        auto& fader = Place<ColorOverTime>(
            R"({"SpriteRenderer": {}, "ColorOverTime": {"Gradient": ["#000000", "#FFFFFF"], "Duration": 1}})");
        fader.Loop = loops;
        // At 60 frames a second this is 2.5 s: half way through the third loop, or well past the
        // end without looping.
        RunFrames(150);
        EXPECT_NEAR(fader.GetComponent<SpriteRenderer>()->GetColor().r, loops ? 0.5f : 1, 0.01f);
        EXPECT_EQ(fader.IsEnabled(), loops);
    }
}

TEST_F(VisualBehaviourTest, WhatHasNothingToWriteToStandsDown) {
    Node& node = Place(R"({"ColorOverTime": {}, "MaterialPropertyAnimator": {"_propertyName": "_Alpha"},
                           "ShaderFloatPropertySetter": {"_key": "_Alpha"}})");
    node.GetComponent<MaterialPropertyAnimator>()->FadeFloat(1);
    RunFrames(2);
    // This component removes itself, whereas the other two stay on the node, disabled.
    EXPECT_EQ(node.GetComponent<ColorOverTime>(), nullptr);
    EXPECT_FALSE(node.GetComponent<MaterialPropertyAnimator>()->IsEnabled());
    EXPECT_FALSE(node.GetComponent<ShaderFloatPropertySetter>()->IsEnabled());
}

TEST_F(VisualBehaviourTest, AnAnimationEventPassesItsOwnValueOnlyFromAListOfSeveral) {
    Types::Add<Notebook>();
    const std::string own = R"({"UseDifferentData": true, "Data": 1, "Event": {"call": "Notebook.Note"}})";
    const std::string plain = R"({"Data": 2, "Event": {"call": "Notebook.Note"}})";
    // A lone entry passes the global 7 despite its own Data of 1. With two entries the first
    // passes its 1, and the second, which does not ask for different data, passes 7 and ignores
    // its 2.
    const std::pair<std::string, std::vector<int>> cases[] = {{own, {7}}, {own + "," + plain, {1, 7}}};
    for (const auto& [entries, values] : cases) {
        auto& events = Place<AnimationEventUtils>(
            R"({"Notebook": {}, "AnimationEventUtils": {"_globalIntData": 7, "_intEvents": [)" + entries + "]}}");
        events.InvokeAllIntEvents();
        // Index 2 is past the end of both lists, so it adds no value and logs the error expected
        // below.
        events.InvokeIntEventAt(2);
        EXPECT_EQ(events.GetComponent<Notebook>()->Values, values);
    }
    ExpectError("no animation event 2");
}

TEST_F(VisualBehaviourTest, BillboardsFollowTheCameraByTheirMode) {
    Node& camera = Place(R"({"rotation": [45, 90, 0], "Camera": {"main": true}})");
    const std::pair<std::string, Vec3> cases[] = {
        {"Default", camera.Forward()}, {"Vertical", Right}, {"Static", Forward}};
    for (const auto& [mode, forward] : cases) {
        Node& board = Place(R"({"Billboard": {"_mode": ")" + mode + "\"}}");
        RunFrames(2);
        // Turned away after the first frames, so a billboard that set its rotation just once would
        // fail, Static included.
        board.SetRotation(Euler(0, 200, 0));
        RunFrames();
        EXPECT_LT(Distance(board.Forward(), forward), 0.001f) << mode;
    }
}

TEST_F(VisualBehaviourTest, TheClockworkBehavioursKeepTheirTime) {
    // After 1 s the spinner's own 60 degrees add to its parent's 30 to give 90. The size curve
    // runs over its Duration, so 1 s of 2 reads 2, times the starting scale of 2 gives 4. The
    // opacity keys are in seconds: half way from 1 to 0.
    Node& node =
        Place(R"({"scale": 2, "children": {"Late": {}, "Spinner": {"AutoRotate": {"RotationSpeed": [0, 60, 0]}}},
        "SelfRotate": {}, "SizeOverTime": {"Size": [[0, 1], [1, 3]], "Duration": 2},
        "DelayActivation": {"Delay": 0.9, "Target": "./Late"},
        "SpriteRenderer": {}, "SpriteOpacityOverTime": {"_opacityOverTime": [[0, 1], [2, 0]]}})");
    RunFor(0.8);
    EXPECT_FALSE(node.Find("Late")->IsActiveSelf());
    RunFor(0.2);
    EXPECT_TRUE(node.Find("Late")->IsActiveSelf());
    EXPECT_NEAR(YawOf(node.Forward()), 30, 1);
    EXPECT_NEAR(YawOf(node.Find("Spinner")->Forward()), 90, 2);
    EXPECT_NEAR(node.LocalScale().x, 4, 0.1f);
    EXPECT_NEAR(node.GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 0.1f);
}

}  // namespace
