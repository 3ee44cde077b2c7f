// The real game at its busiest: 40 shipped monsters fight the hero, with about N projectiles in flight.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/projectiles/ProjectileGroup.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "toolkit/extensions/Lists.h"
#include "toolkit/pool/Pool.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/GameScene.h"

using namespace engine;
using namespace game;

namespace {

constexpr int MonsterCount = 40;
constexpr int WarmUpSeconds = 8;

class Crowd {
public:
    // Loads the room first, since spawning samples positions on its map. The fight then runs for 8
    // simulated seconds here, before a benchmark's timed loop begins.
    explicit Crowd(int projectileCount) : _projectileCount(projectileCount) {
        GameScene::LoadEmptyRoom("rooms/samples/mossgrove");
        Spawn(GameData::Instance().PlayerPrefab(), {});
        std::vector<GameCharacter*> kinds;
        for (const std::string& id : Content::List("monsters/")) {
            // The first slash being also the last means that the id sits directly under the
            // folder: monsters/a passes, monsters/a/b does not.
            const bool isCommon = id.rfind('/') == id.find('/') && !Content::Text(id)->Find("abstract");
            if (isCommon) kinds.push_back(&Content::Load<GameCharacter>(id));
        }
        for (int i = 0; i < MonsterCount; ++i) _monsters.push_back(Spawn(*kinds[i % kinds.size()], RandomPlace()));
        _volley.Projectile = Content::Load<ProjectileBase>("projectiles/hostile/orb");
        for (int second = 0; second < WarmUpSeconds; ++second) RunSecond();
    }

    void RunSecond() {
        for (int frame = 0; frame < GameScene::FramesPerSecond; ++frame) RunFrame();
    }

    void RunFrame() {
        // The shortfall is worked out once per frame, before the loop. Whatever is active under
        // the projectiles node counts, whoever fired it: with 310 active and 300 wanted, missing
        // starts at -10 and nothing is fired.
        for (int missing = _projectileCount - InFlight(); missing > 0; --missing) {
            GameCharacter& shooter = *toolkit::ArrayExtender::GetRandom(_monsters);
            _volley.Spawn(&shooter, HitInfo::From(shooter), nullptr, RandomPlace());
        }
        GameScene::RunFrames(1);
    }

private:
    static Vec3 RandomPlace() {
        const Map& map = Map::Instance();
        return {Random().Range(map.MinX(), map.MaxX()), 0, Random().Range(map.MinZ(), map.MaxZ())};
    }

    /// With hit points that outlast any benchmark.
    static GameCharacter& Spawn(GameCharacter& kind, Vec3 place) {
        // Taken from the pool inactive, so that the raised hit points are set before the character
        // is activated.
        GameCharacter& character =
            toolkit::Pool::Instance().SpawnInactive(kind, Map::Instance().SamplePosition(place, kind), Quat());
        character.Stats().MaxHPBase = 100'000'000;
        character.GetNode().SetActive(true);
        return character;
    }

    static int InFlight() {
        return static_cast<int>(
            std::ranges::count_if(Game::Instance().ProjectilesTransform().Children(), &Node::IsActiveSelf));
    }

    // Declared first, so the scene is ready before the constructor's body loads a room, and goes
    // last, after the members below.
    GameScene _scene;
    int _projectileCount;
    std::vector<Ref<GameCharacter>> _monsters;
    ProjectileGroup _volley;
};

/// One iteration is one simulated second, without drawing.
void CrowdedRoom(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Read after the crowd is built, which keeps loading and warm-up out of the figure. The
    // difference is divided by 60 frames below and by the iterations in the counter: 120,000
    // allocations over 20 iterations give 100 per frame.
    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto second : state) crowd.RunSecond();
    state.counters["allocations/frame"] = {static_cast<double>(AllocationCount() - before) / GameScene::FramesPerSecond,
                                           benchmark::Counter::kAvgIterations};
}

/// One iteration is one frame at SD and Medium, drawn and read back. The counters are those of the busiest frame.
void DrawCrowdedRoom(benchmark::State& state) {
    const OffscreenDisplay display;
    Graphics::DrawsEveryFrame = false;
    Crowd crowd(300);
    const GameSettings::ScreenResolution sd = GameSettings::Instance().SDResolution();
    Screen::SetResolution(sd.Width, sd.Height);
    // One picture is drawn before the timed loop, so that work done only for the first drawing is
    // not measured.
    Graphics::Capture();

    Graphics::Statistics most;
    for ([[maybe_unused]] auto frame : state) {
        crowd.RunFrame();
        Graphics::Capture();
        // Each maximum is kept on its own, so the two may come from different frames: 900 calls
        // with 50,000 triangles, then 800 with 60,000, report 900 and 60,000.
        most = {std::max(most.DrawCalls, Graphics::LastFrame().DrawCalls),
                std::max(most.Triangles, Graphics::LastFrame().Triangles)};
    }
    state.counters["draw calls"] = most.DrawCalls;
    state.counters["triangles"] = most.Triangles;
}

}  // namespace

BENCHMARK(CrowdedRoom)->Arg(300)->Arg(1200)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawCrowdedRoom)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
