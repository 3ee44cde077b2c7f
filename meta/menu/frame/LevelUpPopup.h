#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace game {
class UIAccountExpLevel;
}

namespace meta {

/// Opens when the account's level rises in the menu. A level gained in a run is shown by the run's results.
class LevelUpPopup : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<LevelUpPopup>& type);

private:
    void OnEnable() override;
    void OnShown() override;
    engine::Routine Listen();
    void AccountLevelChanged();
    engine::Routine ShowSoon();

    engine::Ref<game::UIAccountExpLevel> _accountExpLevel;
    bool _isListening = false;
};

}  // namespace meta
