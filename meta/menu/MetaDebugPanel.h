#pragma once

#include "game/run/debug/DebugPanel.h"

namespace meta {

/// The menu's cheats. What they do to the account is stored with its next save.
class MetaDebugPanel : public game::DebugPanel {
    std::vector<DebugMethod> DebugMethods() override;

    static void SetVariantDefault();
    static bool ValidateSetVariantDefault();
    static void SetVariantCamera1Default();
    static bool ValidateSetCamera1Default();
    static void UnlockAllChapters();
    static void CompleteAllQuests();
};

}  // namespace meta
