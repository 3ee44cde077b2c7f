/*
 * Drives the minimap through rooms that differ in the display type their stage reports. Enter does
 * the groundwork for each test: it swaps the room, lets a few frames pass, turns the HUD on and
 * looks up the minimap. The tests then read marker positions on screen and sample the fog mask.
 * The last test compares nothing and instead writes pictures for a person to look at.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"
#include "game/ui/hud/UIScreenIndicators.h"
#include "game/ui/minimap/UIMinimap.h"
#include "game/ui/minimap/UIMinimapMarker.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

/// No shipped stage shows the minimap.
class MappedStage : public GameStage::DummyStage {
public:
    // Lets the room's text set the display type by name, which is how Enter chooses one.
    static void Describe(Type<MappedStage>& type) { type.Field("display", &MappedStage::_display); }
    game::MinimapDisplayType MinimapDisplayType() const override { return _display; }

private:
    game::MinimapDisplayType _display{};
};

class MinimapTest : public ActionTest {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, so the type is known before any text names it.
        Types::Add<MappedStage>();
        ActionTest::SetUp();
    }
    /// The interface is first made in a room that shows the map, since one that hides it does so for good.
    void Enter(std::string_view display) {
        // Unloading reports whether there was a room. If so, frames must pass for the old one to
        // go before the next is placed.
        if (Map::Instance().Unload()) RunFrames();
        Place(fmt::format(
            R"({{"base": "rooms/mossgrove", "RoomStage": null, "MappedStage": {{"display": "{}"}}, "room": {{"grid": [
            "##...^...##", "...........", ".XX.....oo.", "...........", "....___....", "....___....", "...........",
            "...........", "~~.......X.", "~~~........", "~~~......ww", "...........", "..o.....o..", "...........",
            "...........", "..';.&&.;'.", "...........", "...........", "...........", ".....@.....", "..........."]}}}})",
            display));
        RunFrames(3);
        GameUI::Instance().SetHUDIsDisplayed(true);
        Minimap = GameUI::Instance().GetComponentInChildren<UIMinimap>();
    }
    std::vector<UIMinimapMarker*> Markers() const { return Minimap->GetComponentsInChildren<UIMinimapMarker>(); }
    // Gives 0 where the map is clear and 1 where it is covered, the reverse of the mask's red
    // channel. Both parts of share must be at least 0 and below 1, since 1 would index one pixel
    // past the last.
    float FogAt(Vec2 share) const {
        const Texture& mask = *Minimap->MinimapImage().Material()->GetTexture(PropertyId("_MaskTex"));
        return 1 - mask.GetPixel(ToInt(share.x * mask.Width()), ToInt(share.y * mask.Height())).r;
    }

    Ref<UIMinimap> Minimap;
};

TEST_F(MinimapTest, AFixedMapHasOneDotForEachCharacterUntilARoomHidesIt) {
    Enter("Battleground");
    GameCharacter& player = SpawnPlayer({-4, 0, 0});
    GameCharacter& ally = SpawnAlly({4, 0, 0});
    // Enters again with both characters alive: the new room must neither lose their dots nor make
    // second ones.
    Enter("Battleground");
    ASSERT_EQ(Markers().size(), 2u);
    // The player's dot comes last among its siblings, which puts it on top of the others.
    EXPECT_EQ(Markers().back()->GameCharacter(), &player);
    EXPECT_LT(Markers()[1]->GetNode().Position().x, Markers()[0]->GetNode().Position().x - 50);
    // This display type has no fog, not even far from the player.
    EXPECT_EQ(FogAt({0.5f, 0.9f}), 0);
    ally.ForceUnspawn();
    EXPECT_EQ(Markers().size(), 1u);

    GameCharacter& grub = SpawnDummy({-4, 0, 4});
    // The enemy's dot may take up to a second to appear, so this waits for it instead of counting
    // frames.
    EXPECT_TRUE(RunUntil([&] { return Markers().size() == 2; }, 1));
    RunFrames(2);
    // The grub stands 4 north of the player, and north is up on the map.
    EXPECT_GT(Markers()[0]->GetNode().Position().y, Markers()[1]->GetNode().Position().y + 20);
    grub.ForceUnspawn();

    // The second round asks for a visible map again, yet it must stay off, because the hidden room
    // has switched it off for good.
    for (const char* display : {"Hidden", "Battleground"}) {
        Enter(display);
        EXPECT_FALSE(Minimap->IsEnabled() || Minimap->MinimapImage().IsEnabled()) << display;
        EXPECT_TRUE(Markers().empty());
    }
}

TEST_F(MinimapTest, AScrollingMapFollowsThePlayerAndExpandsToShowWhereTheyHaveBeen) {
    Enter("Exploration");
    SpawnPlayer({2, 0, -9});
    RunFrames(2);
    // The map moves under the player, whose dot stays at the middle even near the room's southern
    // end.
    EXPECT_LT(Distance(Markers()[0]->GetNode().Position(), Minimap->Content().WorldCenter()), 1);

    Minimap->ToggleExpand();
    EXPECT_TRUE(GameUI::Instance().IsTimePaused());
    // Expanded, the map is clear in the southern part where the player stands and covered in the
    // north, which they have not seen.
    EXPECT_EQ(FogAt({0.55f, 0.25f}), 0);
    EXPECT_EQ(FogAt({0.5f, 0.75f}), 1);
    Minimap->ToggleExpand();
    EXPECT_FALSE(GameUI::Instance().IsTimePaused());
    // The same northern point reads clear once the map is small again, so the fog belongs to the
    // expanded view.
    EXPECT_EQ(FogAt({0.5f, 0.75f}), 0);
}

/// What no shipped room shows, to look at: VORBEX_PICTURES names a folder for the pictures, and VORBEX_TALL asks for
/// 9:21.
TEST_F(MinimapTest, Showcase) {
    const char* folder = std::getenv("VORBEX_PICTURES");
    if (!folder) GTEST_SKIP() << "Set VORBEX_PICTURES to a folder.";
    // The device size is set before the display is created, so that the display can take it up.
    if (std::getenv("VORBEX_TALL")) Screen::SetDevice(1080, 2520);
    // Lives to the end of the test, since the pictures are captured while it exists.
    OffscreenDisplay display;
    Graphics::DrawsEveryFrame = false;
    const auto picture = [&](std::string_view name) {
        // Gives cursors, bars and map time to settle before the capture.
        RunFor(0.4);
        Graphics::Capture().SavePng(std::filesystem::path(folder) / fmt::format("{}.png", name));
    };

    Enter("Battleground");
    for (const float z : {-1.f, 8.f}) Spawn(Content::Load<GameCharacter>("monsters/spore-cap"), {1, 0, z});
    Node& goal = Node::Create("Goal");
    // Far outside the view, so that the objective's arrow shows at the edge of the screen.
    goal.SetPosition({-30, 0, 5});
    GameUI::Instance().ScreenIndicators()->AddObjective(goal);
    for (const char* shape : {"Arrow", "Circle", "Cone", "Rectangle", "Ring"}) {
        GameCharacter& player = SpawnPlayer(
            {0, 0, -4},
            CasterText(fmt::format(
                R"("_cursorShapeType": "{}", "_aimMode": "{}", "_range": [0, 5], "_width": 1, "_length": 4, "_radius": 1.5, "_angle": 60)",
                shape, shape == std::string_view("Circle") ? "Position" : "Direction")));
        player.GetComponent<PlayerInput>()->HoldAbility(0);
        player.GetComponent<PlayerInput>()->SetAbilityAim({0.3f, 0.9f}, false);
        picture(fmt::format("aim-{}", shape));
        // Removes the player and its cursor, so that the next picture shows a single shape.
        player.ForceUnspawn();
    }

    Enter("Exploration");
    SpawnHero({0, 0, -5});
    SpawnAlly({-2, 0, -6});
    Content::Load<Node>("ui/debug/frame-rate").Instantiate();
    RunFor(1);
    picture("map-scrolling");
    Minimap->ToggleExpand();
    picture("map-expanded");
}

}  // namespace
