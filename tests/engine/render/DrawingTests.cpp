/*
 * Renders small scenes into an offscreen picture of 100 by 100 pixels and checks single pixels,
 * draw calls and triangle counts. The fixture sets up the display, a white sprite and a camera;
 * tests add squares and blocks, capture a frame and look up colours by world position.
 * Graphics::LastFrame describes the latest capture, so counts must be read before the next one is
 * made. The scenes cover sorting, batching, merging, masks, textures as targets, the overlay,
 * shadows, fog, grading and effects.
 */
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WarmUp.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

MATCHER_P(Shows, color, fmt::format("shows about ({}, {}, {})", color.r, color.g, color.b)) {
    *result_listener << fmt::format("it is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // The channel that is furthest off decides, and alpha is not compared.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) < 0.06f;
}

/// A camera that looks along +z at the square from -5 to 5, ten pixels to a unit.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetDevice(100, 100);
        // Eight pixels at four to the unit give the sprite its size of two units.
        Content::Define("white", R"({"type": "Sprite"})",
                        R"(<svg width="8" height="8" data-ppu="4"><rect width="8" height="8" fill="#fff"/></svg>)");
        Eye = Place<Camera>(R"({"position": [0, 0, -10], "Camera": {"orthographic": true}})");
    }

    /// Two units across.
    SpriteRenderer& Square(Vec3 position, Color color, std::string_view fields = R"("sortingOrder": 0)") {
        auto& square = Place<SpriteRenderer>(fmt::format(R"({{"SpriteRenderer": {{"sprite": "white", {}}}}})", fields),
                                             {.Position = position});
        square.SetColor(color);
        return square;
    }
    // A solid cube, two units along each edge, whose material may be an id in quotes or a whole
    // JSON object. Being unlit by default, it shows its plain colour.
    MeshRenderer& Block(Vec3 position, std::string_view color, std::string_view material = R"("materials/unlit")") {
        return Place<MeshRenderer>(
            fmt::format(R"({{"model": {{"parts": [{{"box": 2, "round": 0, "color": "{}"}}], "material": {}}}}})", color,
                        material),
            {.Position = position});
    }
    // World x and y become pixels at ten to the unit around the middle, so (3, 0) is read at (80,
    // 50). This holds only for a camera placed as in SetUp, or one whose view is made to match.
    static Color At(const Bitmap& picture, float x, float y) {
        return picture.At(ToInt(x * 10 + 50), ToInt(y * 10 + 50)).ToColor();
    }
    // Takes a new picture with each call. Tests that read several points of one scene capture once
    // and use the other form.
    static Color At(float x, float y) { return At(Graphics::Capture(), x, y); }

    // Built together with the fixture, so there is a display before SetUp runs.
    OffscreenDisplay Display;
    Ref<Camera> Eye;
};

TEST_F(DrawingTest, EveryShippedShaderCompilesForMeshesAndForLooseGeometry) {
    // The level at which the sun casts shadows, so drawing includes them.
    Quality::SetLevel(2);
    Place(R"({"rotation": [50, 0, 0], "Light": {"cookie": "white"}})");
    MeshRenderer& block = Block({}, "#FFFFFF");
    SpriteRenderer& square = Square({}, Red);
    for (const std::string& id : Content::List("shaders/")) {
        // These are not put on a material by themselves.
        if (id.starts_with("shaders/lib/")) continue;
        Material material(&Content::Load<Shader>(id));
        block.SetSharedMaterial(&material);
        square.SetSharedMaterial(&material);
        // Nothing is compared here: drawing the mesh and the sprite is what makes each shader be
        // used, first without keywords and then with them.
        Graphics::Capture();
        material.SetKeywords({"BLUR", "SHARPEN", "VIGNETTE", "_ALPHABLEND_ON", "TEXTURED"});
        Graphics::Capture();
    }
}

TEST_F(DrawingTest, SeeThroughThingsGoByOrderThenDistanceAndSolidOnesHideThem) {
    // The camera is at z = -10, so the smaller z is nearer. With equal sorting orders the nearer
    // red covers the green.
    Square({-3, 0, 0}, Red);
    Square({-3, 0, 1}, Green);
    Square({0, 0, 0}, Red);
    // Farther away than the red one, but its higher sorting order puts it on top.
    Square({0, 0, 1}, Green, R"("sortingOrder": 1)");
    Square({3, 0, 2}, Green, R"("sortingOrder": 1)");
    // Solid, with its front at z = -1. It hides the green square behind it in spite of that
    // square's higher order.
    Block({3, 0, 0}, "#0000FF");

    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(At(picture, -3, 0), Shows(Red));
    EXPECT_THAT(At(picture, 0, 0), Shows(Green));
    EXPECT_THAT(At(picture, 3, 0), Shows(Blue));
}

TEST_F(DrawingTest, ThingsOfOneStyleShareADrawUnlessSomethingLiesBetweenThem) {
    Quality::SmoothEdges = false;
    const auto other = Material::Default()->Copy();
    // Sets the material apart from the default one without changing how it looks.
    other->SetFloat("_Unused", 1);
    // The squares are 2.6 apart and 2 wide, so none overlap. Strictly by distance the materials
    // would alternate and need four draws; since order cannot matter here, two are enough.
    for (int i = 0; i < 4; ++i) Square({i * 2.6f - 4, 3, i}, Red).SetSharedMaterial(i % 2 ? other.get() : nullptr);
    Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 2);

    // Red and blue share a style, but the green one lies between them and overlaps both. Drawn
    // together with red, blue would end up under green at x = 0.5.
    Square({0, -3, 9}, Red);
    Square({0, -3, 8}, Green).SetSharedMaterial(other.get());
    Square({1, -3, 7}, Blue);
    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(At(picture, -0.5f, -3), Shows(Green));
    EXPECT_THAT(At(picture, 0.5f, -3), Shows(Blue));
}

TEST_F(DrawingTest, AHeapOfMixedThingsTakesFewDrawsAndStillKeepsSortingOrders) {
    Quality::SmoothEdges = false;
    const auto other = Material::Default()->Copy();
    other->SetFloat("_Unused", 1);
    // Lies behind the whole heap, so only its sorting order can bring it to the front.
    Square({0, 0, 400}, Green, R"("sortingOrder": 1)");
    // Strict order by distance would switch material with each square and need about 300 draws.
    // All are red, so regrouping them cannot be seen.
    for (int i = 0; i < 300; ++i) Square({0, 0, i}, Red).SetSharedMaterial(i % 2 ? other.get() : nullptr);
    EXPECT_THAT(At(0, 0), Shows(Green));
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 3);
}

TEST_F(DrawingTest, CopiesOfAMeshShareDrawsAndAMirroredOneStillShowsItsOutside) {
    Quality::SmoothEdges = false;
    Node& block = Block({-3, 0, 0}, "#FF0000").GetNode();
    // The last copy goes to x = 3, where it stands alone and shows that the end of the batch is
    // drawn too.
    for (int i = 0; i < 99; ++i) block.Instantiate({.Position = Vec3(i == 98 ? 3 : 0, 0, i)});
    // A negative scale turns the triangles' winding round, which must be allowed for or the cube
    // would show its inner faces.
    block.Instantiate({.Position = Vec3(0, 3, 0)}).SetLocalScale({-1, 1, 1});
    // Sits in the middle of the mirrored cube and would be seen if the front face were missing.
    Square({0, 3, 0}, Green);

    const Bitmap picture = Graphics::Capture();
    for (const Vec2& place : {Vec2(-3, 0), Vec2(3, 0), Vec2(0, 3)})
        EXPECT_THAT(At(picture, place.x, place.y), Shows(Red));
    // There are 101 cubes and one square in the scene, yet four draws must do.
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 4);
}

TEST_F(DrawingTest, MergedMeshesAreOneDrawAndMayStillMoveOrGo) {
    Quality::SmoothEdges = false;
    Node& room = Node::Create("Room");
    Node &stays = Block({-3, 0, 0}, "#FF0000").GetNode(), &moves = Block({0, 0, 0}, "#00FF00").GetNode();
    Node& goes = Block({3, 0, 0}, "#0000FF").GetNode();
    for (Node* block : {&stays, &moves, &goes}) block->SetParent(&room);
    // Merging comes after the blocks have been parented, as it works on what is below the given
    // node.
    MeshRenderer::CombineStatic(room);
    EXPECT_THAT(At(3, 0), Shows(Blue));
    // Three colours in one draw, so colour does not split the merged mesh.
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1);

    // Changes made after merging must still reach the picture: one part moves, another goes, and
    // their old places turn black.
    moves.SetPosition({0, 3, 0});
    goes.DestroyNow();
    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(At(picture, -3, 0), Shows(Red));
    EXPECT_THAT(At(picture, 0, 3), Shows(Green));
    EXPECT_THAT(At(picture, 0, 0), Shows(Color::Black));
    EXPECT_THAT(At(picture, 3, 0), Shows(Color::Black));
}

TEST_F(DrawingTest, AMergedMeshLeavesOutItsFarSideUntilTheCameraGoesRound) {
    Quality::SmoothEdges = false;
    Eye->IsMain = true;
    Node& block = Block({}, "#FF0000").GetNode();
    Graphics::Capture();
    // Taken before merging, as the number to compare with.
    const int allTriangles = Graphics::LastFrame().Triangles;
    MeshRenderer::CombineStatic(block);
    EXPECT_THAT(At(0, 0), Shows(Red));
    EXPECT_LT(Graphics::LastFrame().Triangles, allTriangles);

    // The camera now looks from the other side, so the faces left out before are the ones needed.
    Eye->GetNode().SetPosition({0, 0, 10});
    Eye->GetNode().SetForward(-Forward);
    EXPECT_THAT(At(0, 0), Shows(Red));
}

TEST_F(DrawingTest, WarmingUpDrawsWhatIsLoadedOnceAndUnseen) {
    Quality::SmoothEdges = false;
    Eye->IsMain = true;
    // Called only to get the materials loaded; the result is not used.
    for (const std::string& id : Content::List("materials/")) Content::FindObject(id);
    WarmUp::Request();
    const Bitmap picture = Graphics::Capture();
    EXPECT_GT(Graphics::LastFrame().DrawCalls, 0);
    // Something was drawn, yet not one pixel may show it.
    EXPECT_THAT(picture.Pixels, testing::Each(Color32(Color::Black)));

    // Nothing new has been loaded since, so a second request has nothing left to draw.
    WarmUp::Request();
    Graphics::Capture();
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 0);
}

TEST_F(DrawingTest, PartsFollowTheBonesOfTheirOwnCopy) {
    Quality::SmoothEdges = false;
    // The arm's ball is at x = 3 and its pivot 3 back from there, in the middle of the body.
    // Turning the bone by 90 degrees therefore swings the ball from (3, 0) up to (0, 3).
    Node& creature = Place(R"({"model": {"material": "materials/unlit", "parts": [
        {"bone": "Body", "ball": 2, "color": "#FF0000", "parts": [
            {"bone": "Arm", "at": [3, 0, 0], "pivot": [-3, 0, 0], "ball": 2, "color": "#00FF00"}]}], "occlusion": 0}})");
    // The copy gets its own material before the first one's arm is turned. Its arm stays stretched
    // out, from (-3, -3) to (0, -3).
    creature.Instantiate({.Position = Vec3(-3, -3, 0)}).GetComponent<MeshRenderer>()->OwnMaterial();
    creature.Find("Body/Arm")->SetLocalRotation(Euler(0, 0, 90));
    EXPECT_THAT(At(0, 3), Shows(Green));
    EXPECT_THAT(At(0, -3), Shows(Green));
    EXPECT_EQ(Graphics::LastFrame().DrawCalls, 1) << "creatures of a kind share a draw";
    // The arm's place before the turn must be empty.
    EXPECT_THAT(At(3, 0), Shows(Color::Black));

    // Switching off a bone hides the part that hangs on it and leaves the body.
    creature.Find("Body/Arm")->SetActive(false);
    EXPECT_THAT(At(0, 3), Shows(Color::Black));
    EXPECT_THAT(At(0, 0), Shows(Red));
}

TEST_F(DrawingTest, AMaskedModelShowsOnlyInsideItsMask) {
    // The mask covers x from 0 to 2 and the model from -1 to 1, so they share only 0 to 1. The
    // mask lies behind the model and still counts, and its own red is not seen.
    Square({1, 0, 5}, Red, R"("material": {"shader": "shaders/mask", "properties": {"_Stencil": 3}})");
    Block({}, "#FFFFFF", R"({"shader": "shaders/masked", "properties": {"_Stencil": 3, "_OverlayColor": "#00FF00"}})");
    // Runs with and without multisampling, as the masking has to work in both.
    for (const bool multisample : {false, true}) {
        Quality::AlwaysMultisample = multisample;
        EXPECT_THAT(At(0.5f, 0), Shows(Green));
        EXPECT_THAT(At(-0.5f, 0), Shows(Color::Black));
        EXPECT_THAT(At(1.5f, 0), Shows(Color::Black));
    }
}

TEST_F(DrawingTest, ACreatureShowsThroughWhatHidesItButNotThroughItself) {
    Eye->DepthMode = DepthTextureMode::Depth;
    PropertyBlock& properties = Block({0, 0, 3}, "#FFFFFF", R"("materials/toon")").Properties();
    properties.SetColor("_OverlayColor", Red);
    properties.SetColor("_SeeThroughColor", {0, 0, 0.4f});
    // Stands in front of the creature's right half, from x = 0 to 2.
    Block({1, 0, 0}, "#000000");
    // Stands behind the creature's left half, so it hides nothing of it.
    Block({-1, 0, 6}, "#000000");
    for (const bool multisample : {false, true}) {
        Quality::AlwaysMultisample = multisample;
        EXPECT_THAT(At(-0.5f, 0), Shows(Red));
        // Here the creature is behind the black block and its see-through tint shows instead of
        // black. At x = 1.5 there is only the block, which stays black.
        EXPECT_THAT(At(0.5f, 0), Shows(Blue * 0.6f));
        EXPECT_THAT(At(1.5f, 0), Shows(Color::Black));
    }
}

TEST_F(DrawingTest, ACameraDrawsItsLayersIntoATextureThatTheSameFrameShows) {
    RenderTexture texture(40, 40);
    // Half a height of 2 units over 40 pixels gives ten pixels to a unit, as in the main picture.
    // Its depth of 5 must not delay the texture until the next frame.
    auto& preview = Place<Camera>(
        R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 2, "depth": 5,
                                                "backgroundColor": "#0000FF", "cullingMask": ["UI"]}})");
    preview.TargetTexture = texture;
    Eye->CullingMask = Layers::Mask({"Default"});
    // On this layer only the preview camera sees the block; the main one is limited to Default.
    Block({0, 1, 0}, "#FF0000").GetNode().SetLayer(Layers::Find("UI"));
    // Forty pixels at ten to the unit make a sprite of 4 units, which covers -5 to -1 once it is
    // placed at (-3, -3).
    Sprite shown(texture, {0, 0, 40, 40}, Vec2(0.5f), 10);
    Square({-3, -3, 0}, Color::White).SetSprite(&shown);

    const Bitmap picture = Graphics::Capture();
    // One unit above the sprite's middle is pixel (20, 30) of the texture, where the block is. One
    // below the middle is only the blue background.
    EXPECT_THAT(At(picture, -3, -2), Shows(Red));
    EXPECT_THAT(At(picture, -3, -4), Shows(Blue));
    EXPECT_THAT(At(picture, 0, 1), Shows(Color::Black));
    // The same point, read straight from the texture.
    EXPECT_THAT(texture.Read().At(20, 30).ToColor(), Shows(Red));
}

TEST_F(DrawingTest, TheOverlayIsClippedAndBlursWhatIsBehindIt) {
    Square({0, 0, 0}, Color::White).GetNode().SetLocalScale({1, 9, 1});
    // A copy, so that the new intensity does not change the loaded material for others.
    const auto blur = Content::Load<Material>("materials/blur").Copy();
    blur->SetFloat("_Intensity", 0.4f);
    Graphics::Overlay().Add(Eye, [&](DrawList& list) {
        const auto cover = [&](const DrawStyle& style, Color color) {
            // In pixels, a triangle large enough to cover the whole screen, so the clip alone
            // decides what is seen.
            const Vertex corners[] = {{{0, 0, 0}, {}, color}, {{0, 200, 0}, {}, color}, {{200, 0, 0}, {}, color}};
            list.Add(style, corners, std::array{0, 1, 2});
        };
        // Covers the upper half only. The white bar ends at x = 1, so at 1.4 the picture stays
        // black below and turns grey above, where the bar is blurred outwards.
        cover({.Surface = blur.get(), .Clip = Rect{0, 50, 100, 50}}, Color::Clear);
        cover({.Clip = Rect{0, 80, 20, 20}}, Green);
    });

    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(At(picture, 1.4f, -3), Shows(Color::Black));
    EXPECT_THAT(At(picture, 1.4f, 3).r, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
    // This is pixel (19, 81), just inside the clip of 20 by 20 in the upper left corner; (-2.9,
    // 3.1) is pixel (21, 81), just outside.
    EXPECT_THAT(At(picture, -3.1f, 3.1f), Shows(Green));
    EXPECT_LT(At(picture, -2.9f, 3.1f).g, 0.5f);
}

TEST_F(DrawingTest, WrittenPixelsReachThePictureAndNineSliceBordersDoNotStretch) {
    Texture texture(3, 3, Color::White);
    // Without smoothing each of the nine pixels fills exactly one unit, so a point shows a single
    // pixel's colour.
    texture.Filter = TextureFilter::Point;
    Sprite whole(texture, {0, 0, 3, 3}, Vec2(0.5f), 1);
    Square({}, Color::White).SetSprite(&whole);
    EXPECT_THAT(At(-1, 1), Shows(Color::White));
    // Written after the texture has been drawn once, so the change must be carried over to the
    // next picture. Row 2 is the top one.
    texture.SetPixel(0, 2, Red);
    EXPECT_THAT(At(-1, 1), Shows(Red));
    EXPECT_THAT(At(-1, -1), Shows(Color::White));

    Content::Define("frame", R"({"type": "Sprite"})", R"(<svg width="30" height="30" data-ppu="10" data-border="10">
        <rect width="30" height="30" fill="#00f"/><rect y="10" x="10" width="10" height="20" fill="#0f0"/></svg>)");
    // The frame is 3 units wide with borders of 1 and is drawn 8 wide. Its borders must keep their
    // size and fill only 3 to 4 at the sides.
    Square({0, 0, -1}, Color::White, R"("drawMode": "Sliced", "size": 8)").SetSprite(&Content::Load<Sprite>("frame"));
    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(At(picture, 3.5f, 0), Shows(Blue));
    EXPECT_THAT(At(picture, 0, 3.5f), Shows(Blue));
    // If the whole sprite were stretched, its green part would end at x = 1.33 and this point
    // would be blue.
    EXPECT_THAT(At(picture, 2.4f, -3.5f), Shows(Green));
}

TEST_F(DrawingTest, TheSunCastsShadowsOnlyAtHighQualityAndFogHidesWhatIsFar) {
    // Looking straight down, the picture's x is the world's x and its y is the world's z.
    Eye->GetNode().SetPosition({0, 10, 0});
    Eye->GetNode().SetRotation(Euler(90, 0, 0));
    Place(R"({"rotation": [45, 90, 0], "Light": {}})");
    Place(R"({"model": {"parts": [{"plane": 20}]}})");
    // The sun shines towards +x at 45 degrees, so the block at height 3 over x = -2 throws its
    // shadow on the ground around x = 1.
    Block({-2, 3, 0}, "#FFFFFF");
    EXPECT_THAT(At(1, 0), Shows(Color::White));

    Quality::SetLevel(2);
    // In shadow the white ground keeps only the ambient light.
    EXPECT_THAT(At(1, 0), Shows(RenderSettings::AmbientSkyColor));
    EXPECT_THAT(At(1, 3), Shows(Color::White));

    RenderSettings::Fog = true;
    RenderSettings::FogColor = Red;
    RenderSettings::FogStartDistance = 6;
    RenderSettings::FogEndDistance = 14;
    // The ground is 10 away, halfway between the fog's start at 6 and its end at 14, so white and
    // red mix in equal parts.
    EXPECT_THAT(At(1, 3), Shows(Color{1, 0.5f, 0.5f}));
    // The block's top is at height 4, which is 6 from the camera, just where the fog begins.
    EXPECT_THAT(At(-2, 0), Shows(Color::White));
}

TEST_F(DrawingTest, GradingChangesItsCamerasPictureAndNeutralValuesDoNot) {
    Square({}, {0.8f, 0.4f, 0.2f});
    // No settings must leave the colour as it is, full desaturation makes the channels equal, and
    // a turn of the hue by 120 degrees hands each channel's value on to the next.
    for (const auto& [settings, expected] :
         {std::pair("{}", Color{0.8f, 0.4f, 0.2f}), std::pair(R"({"Saturation": -1})", Color{0.5f, 0.5f, 0.5f}),
          std::pair(R"({"Hue": 120})", Color{0.2f, 0.8f, 0.4f})}) {
        // A second camera of higher depth draws over the fixture's one, so the picture shows the
        // graded view.
        Node& graded = Place(fmt::format(R"({{"position": [0, 0, -10], "Camera": {{"orthographic": true, "depth": 1}},
            "ColorGrading": {{"Material": "materials/grading", "Main": {}}}}})",
                                         settings));
        EXPECT_THAT(At(0, 0), Shows(expected)) << settings;
        // Removed, so that the next settings are not drawn together with these.
        graded.DestroyNow();
    }
}

TEST_F(DrawingTest, LinesTrailsAndMeshParticlesShowWhereTheyAre) {
    Place(R"({"position": [0, 3, 0], "LineRenderer": {"material": "materials/sprite", "width": 1,
        "points": [[-4, 0, 0], [4, 0, 0]], "startColor": "#FF0000", "endColor": "#FF0000"}})");
    Node& comet = Place(R"({"position": [-4, 0, 0],
        "TrailRenderer": {"width": 1, "lifetime": 0.5, "startColor": "#00FF00", "endColor": "#00FF00"}})");
    // The mesh is 2 units wide and a size of 1 keeps it so. The point checked later at x = 0.7
    // would miss it if it were shrunk to one unit.
    Place(fmt::format(R"({{"position": [0, -3, 0], "ParticleSystem": {{"mesh": "{}", "material": "materials/unlit",
        "bursts": 1, "speed": 0, "size": 1, "lifetime": 9}}}})",
                      Define(R"({"type": "Model", "parts": [{"box": 2, "round": 0, "color": "#0000FF"}]})")));
    // The comet crosses from -4 to 4 within nine frames, less than the trail's lifetime, so the
    // whole way is still covered in the picture.
    for (int step = 0; step <= 8; ++step) {
        comet.SetPosition({step - 4, 0, 0});
        RunFrames();
    }
    const Bitmap picture = Graphics::Capture();
    // Read from an empty spot between the line and the trail, to compare with once the trail has
    // gone.
    const Color background = At(picture, 0, 1.5f);
    EXPECT_THAT(At(picture, -3, 3), Shows(Red));
    EXPECT_THAT(At(picture, -3, 0), Shows(Green));
    EXPECT_THAT(At(picture, 0.7f, -3), Shows(Blue));
    // Longer than the trail's lifetime with the comet standing still, so nothing of it may be
    // left.
    RunFor(0.6);
    EXPECT_THAT(At(-3, 0), Shows(background));
}

}  // namespace
