#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Toggle;
}

namespace game {

class GameSettings;

/// The settings popup. A choice applies at once, and all are written to disk when it has closed.
class UIGameSettings : public UIBlurPopup {
public:
    static void Describe(engine::Type<UIGameSettings>& type);

    /// Shows the resolution and the quality that are in force.
    void UpdateUI();

private:
    /// A toggle's index is the setting's value.
    using Toggles = std::vector<engine::Ref<engine::Toggle>>;

    void OnCreate() override;
    void OnEnable() override { UpdateUI(); }
    void OnHidden() override;
    void Validate(engine::Reader& reader) const override;

    template <class Choice>
    void Bind(const Toggles& toggles, Choice (GameSettings::*get)() const, void (GameSettings::*set)(Choice));

    Toggles _resolutions;
    Toggles _graphicsQuality;
    Toggles _music;
    Toggles _sfx;

    bool _ignoreChange = false;
};

}  // namespace game
