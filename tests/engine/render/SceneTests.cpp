/*
 * Checks what a scene reports about drawing: when a node comes into or leaves a camera's view,
 * where a world point lands on the screen, and which renderers share a material. Visibility is
 * tested by changing one thing at a time, running frames and emptying a shared log, so every step
 * starts from the state the last one left.
 */
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using RenderSceneTest = EngineTest;

struct VisibilityLog : Component {
    void OnVisibilityChanged(bool visible) override { Text += visible ? '+' : '-'; }
    static inline std::string Text;
};

TEST_F(RenderSceneTest, VisibilityNoticesComeInPairsWithNoDisplay) {
    auto& camera = Place<Camera>(R"({"position": [0, 0, -10], "Camera": {"cullingMask": ["Default"]}})");
    auto& renderer = Place<MeshRenderer>(R"({"model": {"parts": [{"ball": 1}]}})");
    Node& node = renderer.GetNode();
    // Notices must reach a disabled component as well.
    node.AddComponent<VisibilityLog>().SetEnabled(false);
    Renderer::WatchVisibility(node);

    // The camera looks along +z from z = -10, so z = -20 is behind it. Its mask admits only
    // Default, which hides the node on UI. Switching the node off and on between frames must still
    // give both notices.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "+"},
        {[&] { node.SetPosition({0, 0, -20}); }, "-"},
        {[&] { node.SetPosition({}); }, "+"},
        {[&] { node.SetLayer(Layers::Find("UI")); }, "-"},
        {[&] { node.SetLayer(0); }, "+"},
        {[&] { camera.SetEnabled(false); }, "-"},
        {[&] { camera.SetEnabled(true); }, "+"},
        {[&] { node.SetActive(false), node.SetActive(true); }, "-+"},
        {[&] { node.Destroy(); }, "-"}};
    for (const auto& [change, notices] : steps) {
        change();
        RunFrames(2);
        EXPECT_EQ(std::exchange(VisibilityLog::Text, ""), notices) << "step " << &change - &steps[0].first;
    }
}

TEST_F(RenderSceneTest, ScreenPointsAgreeWithTheProjectionAndLeadBackToTheWorld) {
    Screen::SetDevice(1080, 1920);
    auto& camera =
        Place<Camera>(R"({"position": [1, 50, -40], "rotation": [52, 0, 0], "Camera": {"fieldOfView": 20}})");
    const Vec3 point(3, 0, 4);
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // The centre is (540, 960). The point lies right of the camera, as 3 > 1, and about 48.7
        // degrees down (50 over 44), above the view's axis at 52, so both coordinates exceed it.
        EXPECT_GT(screen.x, 540);
        EXPECT_GT(screen.y, 960);
        // Clip space runs from -1 to 1 after the division by w; adding 1 and halving gives the
        // fraction of the screen.
        EXPECT_LT(Distance(Vec2(screen), (Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size()), 0.1f);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 0.001f);
    }
}

TEST_F(RenderSceneTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndOutlivesItInCopies) {
    auto& first = Place<MeshRenderer>(R"({"MeshRenderer": {"material": "materials/sprite"}})");
    first.OwnMaterial()->SetColor(Color::Black);
    EXPECT_EQ(first.OwnMaterial(), first.SharedMaterial());
    EXPECT_EQ(Material::Default()->GetColor(), Color::White);

    MeshRenderer &second = Instantiate(first), &third = Instantiate(first);
    second.OwnMaterial()->SetColor(Color::Clear);
    first.GetNode().Destroy();
    // The first renderer must be really gone before the third is asked for the material they
    // shared.
    RunFrames(2);
    EXPECT_EQ(third.SharedMaterial()->GetColor(), Color::Black);
}

}  // namespace
