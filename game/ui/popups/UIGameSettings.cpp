/*
 * Ties the rows of toggles to the values held by GameSettings. OnCreate first sets every toggle
 * from its current setting and then listens to it, so the initial state is not written back. From
 * then on, a toggle that is switched on writes its index as the setting's value and calls
 * UpdateUI, which reads the resolution and quality again. Hiding the popup saves the settings.
 */
#include "game/ui/popups/UIGameSettings.h"

#include "engine/canvas/controls/Toggle.h"
#include "game/run/GameSettings.h"
#include "toolkit/ui/UIToggle.h"

namespace game {

using namespace engine;
using toolkit::UIToggle;

void UIGameSettings::Describe(Type<UIGameSettings>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_resolutions", &UIGameSettings::_resolutions);
    type.Field("_graphicsQuality", &UIGameSettings::_graphicsQuality);
    type.Field("_music", &UIGameSettings::_music);
    type.Field("_sfx", &UIGameSettings::_sfx);
}

void UIGameSettings::Validate(Reader& reader) const {
    UIBlurPopup::Validate(reader);
    if (_resolutions.size() != 2 || _graphicsQuality.size() != 3 || _music.size() != 2 || _sfx.size() != 2) {
        return reader.Error("list a toggle for each value: 2 _resolutions, 3 _graphicsQuality, 2 _music and 2 _sfx");
    }
    // OnCreate uses the UIToggle of these two last toggles without a check, so a missing one is
    // reported here. The size test above has already returned for a short list, so back() has an
    // element to answer.
    for (const Toggle* best : {_resolutions.back(), _graphicsQuality.back()}) {
        if (best && !best->GetComponent<UIToggle>()) reader.Error("the HD and High toggles each need a UIToggle");
    }
}

template <class Choice>
void UIGameSettings::Bind(const Toggles& toggles, Choice (GameSettings::*get)() const,
                          void (GameSettings::*set)(Choice)) {
    const Choice current = (GameSettings::Instance().*get)();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const auto choice = static_cast<Choice>(i);
        toggles[i]->SetIsOn(choice == current);
        toggles[i]->ValueChanged.Add(this, [this, set, choice](bool isOn) {
            // The toggle that goes off in a change writes nothing; the one that goes on does. The
            // flag keeps the SetIsOn calls in UpdateUI from coming back here and starting another
            // update.
            if (!isOn || _ignoreChange) return;
            (GameSettings::Instance().*set)(choice);
            UpdateUI();
        });
    }
}

void UIGameSettings::OnCreate() {
    UIBlurPopup::OnCreate();
    Bind(_resolutions, &GameSettings::Resolution, &GameSettings::SetResolution);
    Bind(_graphicsQuality, &GameSettings::GraphicsQuality, &GameSettings::SetGraphicsQuality);
    Bind(_music, &GameSettings::ToggleMusic, &GameSettings::SetToggleMusic);
    Bind(_sfx, &GameSettings::ToggleSFX, &GameSettings::SetToggleSFX);

    // At the lowest spec level the last resolution and the last quality stay visible but cannot be
    // picked.
    if (GameSettings::Instance().SpecLevel() > GameSettings::SpecLevelType::Low) return;
    _resolutions.back()->GetComponent<UIToggle>()->SetIsInteractable(false);
    _graphicsQuality.back()->GetComponent<UIToggle>()->SetIsInteractable(false);
}

void UIGameSettings::UpdateUI() {
    const GameSettings& settings = GameSettings::Instance();
    _ignoreChange = true;
    // The value is the index, and at() throws if a setting has no toggle of its own.
    _resolutions.at(static_cast<std::size_t>(settings.Resolution()))->SetIsOn(true);
    _graphicsQuality.at(static_cast<std::size_t>(settings.GraphicsQuality()))->SetIsOn(true);
    _ignoreChange = false;
}

void UIGameSettings::OnHidden() {
    GameSettings::Instance().Save();
}

}  // namespace game
