#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace toolkit {
class UIPopup;
}

namespace meta {

/// The first scene: it measures the device behind the title, loads the menu beside itself, fades out and unloads.
///
/// A bundle that the menu needs and cannot read is told here, on the title, by one popup: the manifest and the main
/// bundle only change looks, so the game goes on; without its quests the menu would save an account that a sound
/// launch would not, so the game ends instead, before the menu shows.
class StartUp : public engine::Component {
public:
    static void Describe(engine::Type<StartUp>& type);

    /// 0 until it has been measured.
    static float BenchmarkFPS() { return _benchmarkFPS; }
    /// Whether the first launch has chosen the graphics settings.
    static bool IsFirstInitialized();
    static void SetIsFirstInitialized(bool isInitialized);

private:
    void OnStart() override { StartRoutine(Run()); }
    engine::Routine Run();
    engine::Routine Benchmark();

    static inline float _benchmarkFPS = 0;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Shown while the frames are counted, to give the device work.
    engine::Ref<engine::Node> _blurScreen;
    /// Says that the main bundle or the manifest could not be read. The game goes on as best it can once it is closed.
    engine::Ref<toolkit::UIPopup> _damagedFilesPopup;
    /// The same, for the quests; the game ends once it is closed.
    engine::Ref<toolkit::UIPopup> _damagedQuestsPopup;
};

}  // namespace meta
