/*
 * Shows one bonus as an icon, with a title and description where the layout has them, and reports
 * taps on its button. UpdateUI copies the look from the bonus, both when SetBonus changes it and
 * when the component is enabled.
 */
#include "game/ui/popups/UIGameBonus.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/GraphicShadow.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/textures/Sprite.h"
#include "game/run/Bonus.h"

namespace game {

using namespace engine;

void UIGameBonus::Describe(Type<UIGameBonus>& type) {
    type.Field("_bonus", &UIGameBonus::_bonus);
    type.Field("_title", &UIGameBonus::_title);
    type.Field("_description", &UIGameBonus::_description);
    type.Field("_icon", &UIGameBonus::_icon).Required();
    type.Field("_button", &UIGameBonus::_button).Required();
}

void UIGameBonus::Validate(Reader& reader) const {
    // UpdateUI colours the shadow without checking that it exists, so its absence has to be caught
    // here.
    if (_icon && !_icon->GetComponent<GraphicShadow>()) reader.Error("the _icon needs a GraphicShadow");
}

void UIGameBonus::SetBonus(game::Bonus* bonus) {
    _bonus = bonus;
    UpdateUI();
}

void UIGameBonus::SetClickedCallback(std::function<void(UIGameBonus&)> callback) {
    // Clearing first means that a card set up again answers a tap once, with the newest callback
    // only. The callback must not be empty, as a tap calls it unchecked.
    _button->Clicked.Clear();
    _button->Clicked.Add(this, [this, callback = std::move(callback)] { callback(*this); });
}

void UIGameBonus::UpdateUI() {
    // With no bonus the card keeps the look it had.
    if (!_bonus) return;
    _icon->SetSprite(_bonus->Icon());
    _icon->SetColor(_bonus->MainColor());
    _icon->GetComponent<GraphicShadow>()->SetColor(_bonus->ShadowColor());
    if (_title) _title->SetText(_bonus->DisplayedName());
    if (_description) _description->SetText(_bonus->Description());
}

}  // namespace game
