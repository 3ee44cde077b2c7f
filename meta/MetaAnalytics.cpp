/*
 * Turns moments of the game into named analytics events, each with a line of debug text. The
 * public functions build both and pass them to Send, which wraps the real call in a callback for
 * AnalyticsHelper. No state is kept here, so the callers decide when and how often an event goes
 * out. Room numbers are sent as the caller counts them, except in GameOver, which derives its own
 * from the run.
 */
#include "meta/MetaAnalytics.h"

#include "engine/host/Analytics.h"
#include "engine/host/Screen.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "meta/startup/VersionInfos.h"
#include "toolkit/logging/AnalyticsHelper.h"

namespace meta::MetaAnalytics {

using namespace engine;
using namespace game;

namespace {

// The callback refers to the parameters and moves the data out, so it is good for one run, and
// that before this function returns.
void Send(std::string_view event, Value::Members data, std::string_view debugText) {
    toolkit::AnalyticsHelper::Send([&] { Analytics::Send(event, Value::Object(std::move(data))); }, debugText);
}

// Serves the debug texts; the events themselves carry the bool.
const char* Spelled(bool value) {
    return value ? "True" : "False";
}

// A bound belongs to the lower bucket: 55 gives "30-55", 55.1 gives "55+" and 30 gives "20-30".
const char* BenchmarkBucket(float fps) {
    return fps > 55 ? "55+" : fps > 30 ? "30-55" : fps > 20 ? "20-30" : fps > 10 ? "10-20" : "0-10";
}

}  // namespace

void TutorialStart(const char* tutorialId) {
    Send("tutorial_start", {{"tutorial_id", tutorialId}}, fmt::format("TutorialStart({0})", tutorialId));
}

void TutorialStep(const char* tutorialId, int step) {
    Send("tutorial_step", {{"step_index", step}, {"tutorial_id", tutorialId}},
         fmt::format("TutorialStep({0}, {1})", step, tutorialId));
}

void TutorialComplete(const char* tutorialId) {
    Send("tutorial_complete", {{"tutorial_id", tutorialId}}, fmt::format("TutorialComplete({0})", tutorialId));
}

void GameStart(int chapterIndex) {
    // Doubled braces print as single ones, so index 2 reads GameStart({chapter: 3}).
    Send("game_start", {{"chapter", chapterIndex + 1}}, fmt::format("GameStart({{chapter: {0}}})", chapterIndex + 1));
}

void LevelComplete(int chapterIndex, std::string_view chapterName, int roomNumber) {
    Send("level_complete",
         {{"level_name", std::string(chapterName)}, {"level_index", roomNumber}, {"chapter", chapterIndex + 1}},
         fmt::format("LevelComplete({0}, {1}, {{chapter: {2}}})", chapterName, roomNumber, chapterIndex + 1));
}

void KO(int chapterIndex, int roomNumber) {
    Send("ko", {{"chapter", chapterIndex + 1}, {"level_index", roomNumber}},
         fmt::format("KO({{chapter: {0}, level_index: {1}}})", chapterIndex + 1, roomNumber));
}

void GameOver(int chapterIndex, const Game& game, bool isPauseScreen) {
    const GameChapter* chapter = game.Chapter();
    // A run can end before there is a map or a current room, so both are tested.
    const MapInfo* room = Map::HasInstance() ? Map::Instance().CurrentInfo() : nullptr;
    // The room index counts from 0: index 6 is reported as level 7. Without a chapter the level is
    // 0.
    const int level = chapter ? chapter->RoomIndex() + 1 : 0;
    // Joins the node names of chapter and room with a dot. A missing one is spelled out, so a run
    // with neither gives "(null).(null)".
    const std::string levelName =
        fmt::format("{}.{}", chapter ? chapter->GetNode().Name() : "(null)", room ? room->GetNode().Name() : "(null)");
    Send("game_over",
         {{"level_index", level},
          {"level_name", levelName},
          {"chapter", chapterIndex + 1},
          {"ads_watched", game.PlayerAdsWatched()},
          {"gold", game.PlayerGold()},
          {"is_pause_screen", isPauseScreen}},
         fmt::format("GameOver({}, {}, {{chapter: {}, ads_watched: {}, gold: {}, is_pause_screen: {}}})", level,
                     levelName, chapterIndex + 1, game.PlayerAdsWatched(), game.PlayerGold(), Spelled(isPauseScreen)));
}

void GearUpgrade(const std::string& dataId, int fromLevel) {
    Send("gear_upgrade", {{"gear", dataId}, {"from_level", fromLevel}},
         fmt::format("Custom(gear_upgrade, {{gear: {0}, from_level: {1}}})", dataId, fromLevel));
}

void TalentUpgrade(int upgradeCount) {
    Send("talent_upgrade", {{"upgrade_count", upgradeCount}},
         fmt::format("Custom(talent_upgrade, {{upgrade_count: {0}}})", upgradeCount));
}

void FirstInteraction(float benchmarkFPS, bool isFirstTime) {
    // The event and its text share this bucket; the measured rate itself is not sent.
    const char* bucket = BenchmarkBucket(benchmarkFPS);
    // The aspect ratio is height over width, so a portrait screen gives more than 1: 1920 by 1080
    // is about 1.78. The cast keeps the fraction.
    Send("first_interaction",
         {{"action_id", "StartUp"},
          {"benchmark_fps", bucket},
          {"is_first_time", isFirstTime},
          {"aspect_ratio", static_cast<double>(Screen::Height()) / Screen::Width()},
          {"version", VersionInfos::Version()},
          {"variant", std::string(EnumName(GameSettings::Instance().Variant()))}},
         fmt::format("FirstInteraction(StartUp, {{benchmark_fps: {0}, is_first_time: {1}, version: {2}}})", bucket,
                     Spelled(isFirstTime), VersionInfos::Version()));
}

}  // namespace meta::MetaAnalytics
