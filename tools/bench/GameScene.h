#pragma once

#include "engine/scene/Component.h"

/// The run's scene with its services and every chapter's bundle, for as long as it lives.
class GameScene {
public:
    static constexpr int FramesPerSecond = 60;

    GameScene();
    ~GameScene();

    static void RunFrames(int count);
    /// Loads a room without its stage, so that nothing waits for a player, and without what its legend puts.
    static engine::Node& LoadEmptyRoom(std::string_view id);
};
