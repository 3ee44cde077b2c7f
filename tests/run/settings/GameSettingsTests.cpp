/*
 * Checks how the graphics settings follow from the device and how scene nodes react to them. The
 * settings are one shared instance, so what one step sets carries over into the next within a
 * test.
 */
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "game/run/GameSettings.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

using GameSettingsTest = EngineTest;

TEST_F(GameSettingsTest, TheTwoResolutionsFollowFromTheDevice) {
    // Proportions are kept: 3120 / 1440 is 2.1667, which gives 2340 at a width of 1080 and 1560 at
    // 720. For the other two, 750 x 1.7778 is 1333.3, expected as 1334.
    for (const auto& [width, height, hdHeight, sdWidth, sdHeight] :
         {std::tuple{1440, 3120, 2340, 720, 1560}, {1080, 1920, 1920, 750, 1334}, {720, 1280, 1280, 750, 1334}}) {
        Screen::SetDevice(width, height);
        // Has to run after the device is set, as the resolutions are worked out here.
        GameSettings::StaticInitialize();
        EXPECT_EQ(GameSettings::Instance().HDResolution().Height, hdHeight);
        EXPECT_EQ(GameSettings::Instance().SDResolution().Width, sdWidth);
        EXPECT_EQ(GameSettings::Instance().SDResolution().Height, sdHeight);
    }
}

TEST_F(GameSettingsTest, AWeakDeviceLowersTheQualityAndConditionsFollowIt) {
    GameSettings& settings = GameSettings::Instance();
    // An odd starting value, so that the 1 below can only come from the low spec level.
    Settings::SetInt("GameSettings.GraphicsQuality", 77);
    settings.SetResolution(GameSettings::ResolutionType::HD);
    settings.SetSpecLevel(GameSettings::SpecLevelType::Low);
    EXPECT_EQ(Settings::GetInt("GameSettings.GraphicsQuality"), 1);
    EXPECT_EQ(settings.Resolution(), GameSettings::ResolutionType::SD);

    settings.SetSpecLevel(GameSettings::SpecLevelType::VeryHigh);
    Node& node = Place(R"({
        "SpecLevelCondition": {"_specLevel": "High", "_activateIfCondition": ["./Fast"], "_activateIfNotCondition": ["./Slow"]},
        "GraphicsQualityCondition": {"_graphicsQuality": ["Low", "High"], "_activateIfCondition": ["./Fine"]},
        "children": {"Fast": {"active": false}, "Slow": {}, "Fine": {}}})");
    RunFrames();
    // VeryHigh also meets a condition of "High", so Fast is switched on. Slow and Fine fail theirs
    // and are removed from the node, not merely hidden.
    EXPECT_EQ(node.ChildCount(), 1);
    EXPECT_TRUE(node.Find("Fast")->IsActiveSelf());
}

}  // namespace
