/*
 * Runs the launch as one coroutine: it settles, measures the frame rate, waits for the bundles,
 * loads the menu additively, fades the title out and unloads its own scene. The benchmark grades
 * the device on every launch but chooses graphics settings only on the first, remembered by a key
 * in the settings. A failure of the main files merely delays the launch by a popup, while one of
 * the quests ends the routine before the fade.
 */
#include "meta/startup/StartUp.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Random.h"
#include "engine/host/Settings.h"
#include "engine/render/WarmUp.h"
#include "engine/scene/Scenes.h"
#include "game/run/Bundles.h"
#include "game/run/GameSettings.h"
#include "meta/Meta.h"
#include "meta/MetaAnalytics.h"
#include "meta/quests/QuestData.h"
#include "toolkit/ui/UIPopup.h"

namespace meta {

using namespace engine;
using namespace game;
using SpecLevel = GameSettings::SpecLevelType;

namespace {

constexpr const char* FirstInitializedKey = "StartUp.FirstInitialized";
constexpr float SettleTime = 0.75f, BenchmarkTime = 2, FadeDelay = 0.25f, FadeTime = 1;

// The bounds are exclusive: 55 frames a second is still High, and exactly 20 is VeryLow.
SpecLevel SpecLevelAt(float fps) {
    if (fps > 55) return SpecLevel::VeryHigh;
    if (fps > 40) return SpecLevel::High;
    if (fps > 30) return SpecLevel::Medium;
    return fps > 20 ? SpecLevel::Low : SpecLevel::VeryLow;
}

void ChooseFirstSettings(GameSettings& settings) {
    using Quality = GameSettings::GraphicsQualityType;
    using Resolution = GameSettings::ResolutionType;
    using Variant = GameSettings::VariantType;
    // Reads the level that Benchmark has just stored, so SetSpecLevel must come first.
    const SpecLevel level = settings.SpecLevel();
    settings.SetResolution(level == SpecLevel::VeryHigh ? Resolution::HD : Resolution::SD);
    settings.SetGraphicsQuality(level >= SpecLevel::High     ? Quality::High
                                : level == SpecLevel::Medium ? Quality::Medium
                                                             : Quality::Low);
    settings.SetVariant(Random().Range(0, 2) == 0 ? Variant::Default : Variant::Camera1);
}

}  // namespace

void StartUp::Describe(Type<StartUp>& type) {
    type.Field("_canvasGroup", &StartUp::_canvasGroup).Required();
    type.Field("_blurScreen", &StartUp::_blurScreen).Required();
    type.Field("_damagedFilesPopup", &StartUp::_damagedFilesPopup).Required();
    type.Field("_damagedQuestsPopup", &StartUp::_damagedQuestsPopup).Required();
}

bool StartUp::IsFirstInitialized() {
    return Settings::HasKey(FirstInitializedKey);
}

void StartUp::SetIsFirstInitialized(bool isInitialized) {
    // Clearing deletes the key instead of storing 0, because IsFirstInitialized asks only whether
    // the key exists.
    isInitialized ? Settings::SetInt(FirstInitializedKey, 1) : Settings::DeleteKey(FirstInitializedKey);
}

Routine StartUp::Run() {
    if (Bundles::UsesBundles()) Bundles::Instance();
    // Or the benchmark would count the compiling of its blur.
    WarmUp::Request();
    co_await Seconds(SettleTime);
    co_await Benchmark();
    while (Bundles::UsesBundles() && !Bundles::Instance().IsInitialized()) co_await NextFrame();
    if (Bundles::UsesBundles() && Bundles::Instance().HasFailed()) {
        _damagedFilesPopup->Show();
        co_await _damagedFilesPopup->WaitForHiddenCoroutine();
    }

    // Loaded beside the title and not in its place, since this routine, its popups and the fading
    // group belong to the title's scene.
    const std::shared_ptr<SceneLoad> load = Scenes::Load(Meta::SceneMetaBuildIndex, LoadMode::Additive);
    while (!load->IsDone) co_await NextFrame();
    if (Scenes::NameOf(Meta::SceneMetaBuildIndex) == "Main") {
        // The menu's scene brings the meta-game. One that lacks it would keep the title up for good, so the service
        // comes from its own file then, and a missing one ends the game with its name.
        while (!Meta::Instance().IsInitialized() && QuestData::Failure().empty()) co_await NextFrame();
    }
    if (const std::string failure = QuestData::Failure(); !failure.empty()) {
        _damagedQuestsPopup->Show();
        co_await _damagedQuestsPopup->WaitForHiddenCoroutine();
        Content::EndGame(failure);
        co_return;
    }

    // Requested a second time, since the menu's scene was not loaded yet at the first.
    WarmUp::Request();
    co_await Seconds(FadeDelay);
    CanvasGroup& group = *_canvasGroup;
    co_await Tween::FromTo(group, [&group](float alpha) { group.SetAlpha(alpha); }, group.Alpha(), 0.f, FadeTime);
    // Stays last: it unloads the scene that holds this component.
    Scenes::Unload(*GetNode().GetScene());
}

Routine StartUp::Benchmark() {
    _blurScreen->SetActive(true);
    const int firstFrame = Time::FrameCount();
    co_await Seconds(BenchmarkTime);
    // The average over the whole span: 90 frames in 2 seconds make 45, which SpecLevelAt grades as
    // High.
    _benchmarkFPS = static_cast<float>(Time::FrameCount() - firstFrame) / BenchmarkTime;

    GameSettings& settings = GameSettings::Instance();
    settings.SetSpecLevel(SpecLevelAt(_benchmarkFPS));
    // Read before the key is set below, because the analytics call still needs the old answer.
    // Later launches skip the choice, so they do not overwrite what the player has set since.
    const bool isFirstTime = !IsFirstInitialized();
    if (isFirstTime) {
        ChooseFirstSettings(settings);
        SetIsFirstInitialized(true);
    }
    MetaAnalytics::FirstInteraction(_benchmarkFPS, isFirstTime);
    _blurScreen->SetActive(false);
}

}  // namespace meta
