/*
 * Lists the menu's debug commands and carries them out, keeping no state of its own. Two commands
 * set the variant in GameSettings, each paired with a check that compares it with the current one.
 * The other two pass straight to the player's account and then write a log line.
 */
#include "meta/menu/MetaDebugPanel.h"

#include "engine/core/Log.h"
#include "game/run/GameSettings.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"

namespace meta {

using game::GameSettings;

std::vector<game::DebugPanel::DebugMethod> MetaDebugPanel::DebugMethods() {
    return {
        {"SetVariantDefault", SetVariantDefault, {.Name = "Variant:Default", .Validate = ValidateSetVariantDefault}},
        {"SetVariantCamera1Default",
         SetVariantCamera1Default,
         {.Name = "Variant:Camera1", .Validate = ValidateSetCamera1Default}},
        {"UnlockAllChapters", UnlockAllChapters, {}},
        {"CompleteAllQuests", CompleteAllQuests, {}}};
}

void MetaDebugPanel::SetVariantDefault() {
    GameSettings::Instance().SetVariant(GameSettings::VariantType::Default);
}

bool MetaDebugPanel::ValidateSetVariantDefault() {
    // False once Default is set, since choosing it again would change nothing; true under Camera1.
    return GameSettings::Instance().Variant() != GameSettings::VariantType::Default;
}

void MetaDebugPanel::SetVariantCamera1Default() {
    GameSettings::Instance().SetVariant(GameSettings::VariantType::Camera1);
}

bool MetaDebugPanel::ValidateSetCamera1Default() {
    // The mirror case: true under Default, false under Camera1.
    return GameSettings::Instance().Variant() != GameSettings::VariantType::Camera1;
}

void MetaDebugPanel::UnlockAllChapters() {
    Meta::Instance().PlayerAccount().DebugUnlockAllChapters();
    engine::Log::Info("Unlocked all chapters");
}

void MetaDebugPanel::CompleteAllQuests() {
    Meta::Instance().PlayerAccount().DebugCompleteAllDailyQuests();
    engine::Log::Info("Completed all quests");
}

}  // namespace meta
