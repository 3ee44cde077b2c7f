/*
 * Plays chapters from bundles that the tests write, to check which rooms come in which order and
 * how a run ends. The fixture works on a temporary copy of the content; a test calls WriteBundle
 * before Begin, so that the bundle is there when the chapter looks for it, and then PlayThrough
 * for a full run. The rooms complete themselves, so no fighting is needed. The last test checks
 * the masks in room names without the fixture.
 */
#include <cstdlib>

#include "engine/assets/Archive.h"
#include "engine/audio/AudioMixer.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"
#include "tests/support/RoomTest.h"
#include "tests/support/Rooms.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

/// A room that is complete as soon as it is set up.
class WalkoverStage : public GameStage::DummyStage {
    void OnMapLoaded() override { TryComplete(); }
    bool EvaluateCompletion() const override { return true; }
};

/// Plays a chapter whose bundle the test writes, into its own copy of the packed content.
class Chapters : public RoomTest {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the XXXXXX in place, so it needs a writable string.
        std::string folder = std::filesystem::temp_directory_path() / "vorbex-content-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        Options.ContentFolder = folder;
        std::filesystem::copy(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "data", folder,
                              std::filesystem::copy_options::recursive);
        Types::Add<WalkoverStage>();
        RoomTest::SetUp();
        Map::Instance().Unload();
        RunFrames();
    }
    void TearDown() override {
        // The base goes first, so that the folder is deleted only after the base has finished with
        // it.
        RoomTest::TearDown();
        std::filesystem::remove_all(Options.ContentFolder);
    }

    /// Each path is "folder/name". A name that starts with "broken" is no room. The rooms may be another chapter's.
    void WriteBundle(const std::vector<std::string>& paths, std::string_view chapter = "burrow") {
        Archive::Contents contents;
        for (const std::string& path : paths) {
            const bool isRoom = path.find("/broken") == path.npos;
            contents.Files[path] = {isRoom ? RoomText({".^.", "...", ".@."}, "", R"("WalkoverStage": {})") : "{}"};
            // The name carries `chapter` while the file below is always called burrow, so "warren"
            // gives a burrow bundle full of another chapter's rooms.
            contents.Names[fmt::format("assets/prefabs/game/chapters/{}/{}", chapter, path)] = path;
        }
        const std::filesystem::path folder = Options.ContentFolder / "AssetBundles/StandaloneLinux/chapters";
        std::filesystem::create_directories(folder);
        Archive::Write(folder / "burrow", contents);
    }

    GameChapter& Begin(std::string_view fields) {
        Place(R"({"base": "characters/character", "GameCharacterStats": {"Team": "Player", "Actions": ["./Dash"]},
            "children": {"Dash": {"AbilityAction": {"_usage": "Dash", "_aimMode": "Direction", "_range": [0, 3]}}}})");
        // The fields go inside the braces of "GameChapter", so an empty string sets none.
        return Place<GameChapter>(fmt::format(R"({{"name": "Burrow", "GameChapter": {{{}}}}})", fields));
    }

    /// Leaves each room as soon as it has started, and answers their names.
    std::vector<std::string> PlayThrough(GameChapter& chapter) {
        const Game& game = Game::Instance();
        const auto isOver = [&] { return game.State() != GameState::InProgress; };
        std::vector<std::string> rooms;
        // The second isOver() is needed because the wait also succeeds when the run ends, and then
        // there is no further room to list.
        while (RunUntil([&] { return isOver() || (game.Stage() && game.Stage()->IsStarted()); }) && !isOver()) {
            const Ref<GameStage> stage = game.Stage();
            rooms.push_back(stage->GetNode().Name());
            EXPECT_FALSE(game.IsPaused());
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_THAT(game.EnemyCharacters(), testing::IsEmpty());
            SpawnDummy();
            RunFor(0.4);
            EXPECT_TRUE(chapter.IsCurrentRoomCompleted());
            chapter.LoadNextRoom();
            // While the old room fades, the next is not yet earned, and asking again skips none.
            EXPECT_EQ(chapter.IsCurrentRoomCompleted(), isOver());
            chapter.LoadNextRoom();
            // The Ref turns empty once the old stage is gone. Without this wait the next pass
            // could meet the old stage, still started, and list it twice.
            EXPECT_TRUE(RunUntil([&] { return isOver() || !stage; }));
        }
        return rooms;
    }

    static float SFXVolume() { return *GameData::Instance().NormalMixer().Volume("SFX/Volume"); }
};

TEST_F(Chapters, ARunWarmsUpAndPlaysEachRoomInItsPlaceToVictory) {
    std::vector<std::string> paths{"startrooms/start", "bonusrooms/bonus", "bossrooms/1_1__queen",
                                   "bossrooms/2__1_king"};
    // Eight rooms of each kind fill the places 0 to 3 and 5 to 8, or 10 to 13 and 15 to 18,
    // without a repeat. After the leading number, "1_" admits a room to the first ten places and
    // "_1" to the second ten.
    for (int i = 0; i < 8; ++i) {
        paths.push_back(fmt::format("monsterrooms/{}_1__early", i));
        paths.push_back(fmt::format("monsterrooms/{}__1_late", i));
    }
    WriteBundle(paths);
    GameChapter& chapter = Begin(R"("_normalRoomCount": 20)");
    // The warm-up is recognised by its fivefold time scale; the index is then -2, one before the
    // start room's -1.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 5; }));
    EXPECT_EQ(std::tuple(chapter.RoomIndex(), SFXVolume()), std::tuple(-2, -80));

    const std::vector<std::string> rooms = PlayThrough(chapter);
    ASSERT_EQ(rooms.size(), 21u);
    for (int index = -1; index < 20; ++index) {
        const char* kind = index == -1      ? "start"
                           : index == 9     ? "queen"
                           : index == 19    ? "king"
                           : index % 5 == 4 ? "bonus"
                           : index < 10     ? "early"
                                            : "late";
        EXPECT_THAT(rooms[index + 1], testing::EndsWith(kind)) << index;
    }
    // There are 21 rooms but 20 names, as the single bonus room serves both index 4 and index 14.
    EXPECT_EQ(std::set(rooms.begin(), rooms.end()).size(), 20u);
    EXPECT_EQ(std::tuple(Game::Instance().State(), chapter.RoomIndex()), std::tuple(GameState::Victory, 19));
    EXPECT_EQ(SFXVolume(), 0);
    EXPECT_FALSE(WasLogged("Incorrect"));
}

TEST_F(Chapters, TutorialRoomsComeFirstAndAThinChapterRepeatsWhatItHasUntilNothingIsLeft) {
    WriteBundle({"startrooms/start", "tutorialrooms/a", "tutorialrooms/b", "monsterrooms/only", "monsterrooms/broken"});
    ExpectError("monsterrooms/broken is no room");
    ExpectError("Room could not be loaded.");
    GameChapter& chapter = Begin(R"("HasTutorial": true)");
    std::vector<int> heard;
    chapter.TutorialRoomCompleted.Add([&](GameChapter&, int number) { heard.push_back(number); });
    // 0 marks the end of the tutorial in the list, as the room numbers start at 1.
    chapter.TutorialCompleted.Add([&](GameChapter&) { heard.push_back(0); });

    // The start room is not played when there is a tutorial. "only" fills the four places before
    // index 4, which takes a bonus room in the run above; this bundle has none, so the run ends in
    // defeat.
    EXPECT_THAT(PlayThrough(chapter), ElementsAre("a", "b", "only", "only", "only", "only"));
    EXPECT_THAT(heard, ElementsAre(1, 2, 0));
    EXPECT_EQ(Game::Instance().State(), GameState::Defeat);
}

TEST_F(Chapters, AMissingBundleEndsTheRunWithOneLine) {
    ExpectError("chapters/burrow");
    Begin("");
    EXPECT_TRUE(RunUntil([] { return Game::Instance().State() == GameState::End; }));
}

TEST_F(Chapters, ABundleOfAnotherChaptersRoomsEndsTheRunAsAMissingOneDoes) {
    WriteBundle({"startrooms/start", "monsterrooms/0_1_early"}, "warren");
    ExpectError("Chapter could not be loaded.");
    const GameChapter& chapter = Begin("");
    EXPECT_TRUE(RunUntil([] { return Game::Instance().State() == GameState::End; }));
    EXPECT_TRUE(chapter.HasFailedToLoad());
}

TEST_F(Chapters, QuittingDuringTheWarmUpGivesSoundAndTimeBack) {
    WriteBundle({"startrooms/start"});
    Begin("");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 5; }));
    RunFor(0.2);
    // Loops over a copy, since destroying a root may change the scene's own list.
    for (Node* root : std::vector(Scenes::Active().Roots())) root->Destroy();
    RunFor(4);
    // The chapter was destroyed in mid warm-up, yet the scale has to return from 5 to 1 and the
    // volume from -80 to 0.
    EXPECT_EQ(std::tuple(Time::Scale(), SFXVolume()), std::tuple(1, 0));
    EXPECT_FALSE(Game::HasInstance());
}

// The cases fit a mask made of the characters between the first and last underscore of the file
// name, one per segment. "05_11_1_cave" has the mask "11_1", which bars segment 2. "09__1__x" has
// "_1_", which bars 0 and 2, and segment 3, past its end, is allowed. "10_1_big_boss" has "1_big",
// so an underscore within the title bars segment 1. Underscores in the folder's name do not count.
TEST(RoomMasks, AnUnderscoreBarsItsSegment) {
    struct Case {
        const char* Path;
        bool IsBoss;
        std::string Segments;
    };
    for (const Case& c : {Case{"rooms/05_11_1_cave", false, "yyny"},
                          {"1_1__/cave", false, "yyyy"},
                          {"09__1__x", false, "nyny"},
                          {"10_1_boss", true, "yyyy"},
                          {"10_1_big_boss", true, "ynyy"}}) {
        std::string allowed;
        for (int segment = 0; segment < 4; ++segment)
            allowed += GameChapter::IsRoomAllowed(c.Path, c.IsBoss, segment) ? 'y' : 'n';
        EXPECT_EQ(allowed, c.Segments) << c.Path;
    }
}

}  // namespace
