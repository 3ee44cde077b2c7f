#pragma once

#include "game/run/Game.h"

namespace game {

class GameData;
class Map;

enum class MinimapDisplayType { Battleground, Exploration, Collect, Hidden };

/// The component on a room's root that starts the room, decides when it is complete, and reacts to the run's end.
class GameStage : public engine::Component {
public:
    class DummyStage;

    static void Describe(engine::Type<GameStage>&) {}
    static void AddDummyStage(engine::Node& node);

    /// The start sequence is over, and the monsters act.
    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }

    /// The power scale factor of whatever spawns in the room.
    virtual float PSF() const { return 1; }
    virtual game::MinimapDisplayType MinimapDisplayType() const = 0;
    /// True for the unseen room that plays itself before the first run.
    virtual bool IsWarmUp() const { return false; }

protected:
    /// Becomes the run's stage, and holds the run paused until the room is set up.
    void OnCreate() override;
    void OnDestroy() override;

    /// Taken at creation. They throw once their service is gone.
    game::Game& Game() const { return *_game; }
    game::GameData& GameData() const { return *_gameData; }
    game::Map& Map() const { return *_map; }

    /// Call it whenever something that completion depends on has changed. A room completes only once.
    void TryComplete();

    /// Whether `OnMapLoaded` may run. A stage that places characters also waits for them to spawn.
    virtual bool IsReadyToStart() const;
    virtual void OnMapLoaded() = 0;
    virtual bool EvaluateCompletion() const = 0;
    virtual void OnCompleted() = 0;
    /// Asked every frame. Any answer but `InProgress` ends the run.
    virtual GameState EvaluateGameProgress() const { return GameState::InProgress; }
    /// Every frame, while the run goes on and is not paused.
    virtual void OnGameProgressUpdate() = 0;
    /// Played on the interface root when the run ends, so after a wait the room may be gone.
    virtual engine::Routine EndAnimation();

private:
    void OnFrame() override;
    void OnGameStateChanged();
    engine::Routine StartSequence();

    bool _isStarted = false;
    bool _isCompleted = false;
    engine::Ref<game::Game> _game;
    engine::Ref<game::GameData> _gameData;
    engine::Ref<game::Map> _map;
};

/// A stage that sets nothing up and never completes.
class GameStage::DummyStage : public GameStage {
public:
    game::MinimapDisplayType MinimapDisplayType() const override { return game::MinimapDisplayType::Battleground; }

protected:
    void OnMapLoaded() override {}
    bool EvaluateCompletion() const override { return false; }
    void OnCompleted() override {}
    void OnGameProgressUpdate() override {}
};

}  // namespace game
