/*
 * Runs frames and compares the camera's position as it follows the player, leans towards an enemy,
 * stops at the scroll bounds, obeys an override and shakes. The last test loads a scene itself,
 * after setting the device, variant and quality, to check the resulting lens, angle and distance.
 */
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MapTopography.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class GameCameraTest : public ActionTest {
protected:
    void LoadLargeRoom() {
        std::vector<std::string> grid(31, std::string(15, '.'));
        grid.front()[7] = '^';
        grid.back()[7] = '@';
        LoadRoom(grid);
    }
};

TEST_F(GameCameraTest, ItFollowsInsideTheScrollBoundsAndLeansOnlySideways) {
    LoadLargeRoom();
    GameCharacter& player = SpawnPlayer({0, 0, 3});
    GameCamera& camera = GameCamera::Instance();
    RunFor(1);
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Forward * 3.f, 0.01f));

    GameCharacter& enemy = SpawnTarget({5, 0, 9});
    RunFor(4);
    // The enemy stands 5 to the side and 6 ahead of the player, yet only x moves, from 0 to 2,
    // while z stays at the player's 3.
    EXPECT_THAT(camera.CurrentPosition, IsNear(Vec3(2, 0, 3), 0.02f));
    enemy.ForceUnspawn();
    player.SetPositionCenter(Forward * -15.f);
    RunFor(3);
    EXPECT_THAT(camera.CurrentPosition,
                IsNear(Forward * Map::Instance().CurrentInfo()->Topography()->CameraScrollBounds().Min.z, 0.01f));

    camera.TargetPositionOverride = Right;
    // At infinite speed one frame is enough to arrive, so the comparison can be exact.
    camera.NormalizedSpeed = Infinity;
    RunFrames();
    EXPECT_EQ(camera.CurrentPosition, Right);
}

TEST_F(GameCameraTest, AShakeIsNeverLengthenedAndTrailsOff) {
    SpawnPlayer();
    GameCamera& camera = GameCamera::Instance();
    // Samples before each frame it runs, so successive calls cover successive windows: frames 0 to
    // 17, 18 to 37 and 38 to 57.
    const auto swingOver = [&](int frames) {
        float swing = 0;
        for (int i = 0; i < frames; ++i, RunFrames()) swing = std::max(swing, std::abs(camera.GetNode().Position().y));
        return swing;
    };
    RunFor(0.5);
    camera.Shake(0.3f, 0.4f);
    // If this call stretched the shake from 0.3 to 5, the last window below would still show
    // movement.
    camera.Shake(5, 0.4f);
    EXPECT_NEAR(swingOver(18), 0.2f, 0.01f);
    EXPECT_GT(swingOver(20), 0.05f);
    EXPECT_EQ(swingOver(20), 0);
}

TEST_F(EngineTest, TheGameCameraFitsTheScreenTheVariantAndTheQuality) {
    Screen::SetDevice(1080, 2340);
    GameSettings::StaticInitialize();
    GameSettings::Instance().SetVariant(GameSettings::VariantType::Camera1);
    GameSettings::Instance().SetGraphicsQuality(GameSettings::GraphicsQualityType::Low);
    Scenes::Load(2);
    RunFrames(3);

    ASSERT_TRUE(GameCamera::HasInstance());
    const GameCamera& camera = GameCamera::Instance();
    EXPECT_NEAR(camera.MainCamera().FieldOfView, 19.5f, 0.02f);
    EXPECT_NEAR(camera.Pitch(), 50, 0.01f);
    EXPECT_EQ(camera.Distance(), 81);
    EXPECT_EQ(camera.ReflectionSurface(), nullptr);
}

}  // namespace
