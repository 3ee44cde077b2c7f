#pragma once

#include "game/run/debug/DebugPanel.h"

namespace game {

/// The cheats of a run.
class GameDebugPanel : public DebugPanel {
private:
    std::vector<DebugMethod> DebugMethods() override;
    static void Attackx2();
    static void Die();
};

}  // namespace game
