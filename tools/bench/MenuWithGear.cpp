// The shipped menu with an inventory of N gear, in a frame after the account changed: every page rebuilds, and the
// equipment page fills and orders its thumbnails. Without drawing.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "game/run/GameSettings.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "tools/bench/GameScene.h"

using namespace engine;
using namespace meta;

namespace {

/// Kinds, rarities and levels vary, so that each order of the page has work to do.
std::string RecordWithGear(int count) {
    const std::array kinds{"WEAPON.seed-carbine",   "HORN.rhino-horn",   "ELYTRA.azure-elytra",  "OUTFIT.scout-scarf",
                           "WEAPON.acorn-revolver", "HORN.stag-antlers", "ACCESSORY.dew-pendant"};
    constexpr int Rarities = 5, Levels = 20;
    Value::List gears;
    for (int id = 0; id < count; ++id) {
        gears.push_back(Value::Object({{"_dataId", kinds[static_cast<std::size_t>(id) % kinds.size()]},
                                       {"_id", id},
                                       {"_level", 1 + id * 7 % Levels},
                                       {"_rarity", id * 3 % Rarities}}));
    }
    return Value::Object({{"_equippedGearIDs", Value::List{0, 1, 2, 3, -1}}, {"_gears", gears}}).ToJson();
}

/// Of this thread's processor time, which other programs on the machine do not stretch.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void MenuWithGear(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Settings::SetString(MetaPlayerAccount::SaveKey, RecordWithGear(count));
    Settings::SetString("GameTutorialsDone", "[0]");
    Meta::SetIsNewPlayerAccount(false);
    game::GameSettings::StaticInitialize();
    Scenes::Load(Meta::SceneMetaBuildIndex);
    while (!Meta::HasInstance() || !Meta::Instance().IsInitialized()) GameScene::RunFrames(1);
    GameScene::RunFrames(GameScene::FramesPerSecond);

    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    double rebuilding = 0;
    for ([[maybe_unused]] auto frame : state) {
        const double start = ThreadMilliseconds();
        account.Changed.Raise(account);
        rebuilding += ThreadMilliseconds() - start;
        GameScene::RunFrames(1);
    }
    // The rest of the frame lays out every thumbnail, whatever their order.
    state.counters["rebuild ms"] = {rebuilding, benchmark::Counter::kAvgIterations};
    state.SetComplexityN(count);
    Scenes::UnloadEverything();
}

}  // namespace

BENCHMARK(MenuWithGear)->Arg(24)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
