#pragma once

#include "game/run/chapters/GameStage.h"

namespace game {

/// The stage of the warm-up room, which the first run of a process plays silently and at five times the speed: the
/// player dashes once, so that the first real dash finds everything made. Then it asks for the chapter's first room.
class PrewarmStage : public GameStage {
public:
    game::MinimapDisplayType MinimapDisplayType() const override { return game::MinimapDisplayType::Hidden; }
    bool IsWarmUp() const override { return true; }

private:
    void OnCreate() override;
    void OnDestroy() override {}
    void OnMapLoaded() override {}
    bool EvaluateCompletion() const override { return false; }
    void OnCompleted() override {}
    void OnGameProgressUpdate() override {}
};

}  // namespace game
