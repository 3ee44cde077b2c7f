/*
 * Draws a talent's cell from the talent's data and a displayed level kept apart from the talent's
 * own. That lets the screen hold a cell at its old level during a draw and raise it later.
 * SetTalent, SetLevelDisplayed and Copy all end in UpdateUI, which needs a talent with data.
 */
#include "meta/menu/talents/UITalent.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/GraphicShadow.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/materials/Material.h"
#include "game/characters/stats/Passive.h"
#include "meta/catalogue/MetaData.h"
#include "meta/talents/Talent.h"

namespace meta {

using namespace engine;

namespace {

constexpr Color NotLearntColor{0.05f, 0.07f, 0.23f};

}  // namespace

void UITalent::Describe(Type<UITalent>& type) {
    type.Requires<Animator>();
    type.Field("_nameText", &UITalent::_nameText).Required();
    type.Field("_levelText", &UITalent::_levelText).Required();
    type.Field("_icon", &UITalent::_icon).Required();
    type.Field("_iconShadow", &UITalent::_iconShadow).Required();
    type.Field("_background", &UITalent::_background).Required();
    type.Field("_button", &UITalent::_button).Required();
    type.Field("_spriteColor", &UITalent::_spriteColor).Required();
}

void UITalent::Validate(Reader& reader) const {
    // The talent screen plays both states by name during a draw, so an animator lacking one is
    // reported here.
    if (const auto* animator = GetComponent<Animator>()) animator->Require(reader, {FakePickState, PickState});
}

void UITalent::SetTalent(std::shared_ptr<meta::Talent> talent) {
    // Setting the same talent again redraws nothing, even if its level has risen; that takes
    // SetLevelDisplayed.
    if (talent == _talent) return;
    _talent = std::move(talent);
    SetLevelDisplayed(_talent->Level());
}

void UITalent::SetLevelDisplayed(int level) {
    _levelDisplayed = level;
    UpdateUI();
}

void UITalent::SetButtonAction(std::function<void(UITalent&)> action) {
    // Clearing first keeps one action per cell, so a second call replaces the action instead of
    // adding to it.
    _button->Clicked.Clear();
    _button->Clicked.Add(this, [this, action = std::move(action)] { action(*this); });
}

// The talent is shared, not duplicated, and the button's action is not taken over.
void UITalent::Copy(const UITalent& other) {
    _talent = other._talent;
    SetLevelDisplayed(other._levelDisplayed);
}

void UITalent::UpdateUI() {
    const TalentData& data = *_talent->Data();
    GetNode().SetName(data.Name());
    _nameText->SetText(data.Passive().Name());
    _icon->SetSprite(data.Icon());
    // The sprites are picked by the rarity's numeric value, so the list must follow the enum's
    // order; at throws when it is too short.
    _background->SetSprite(MetaData::Instance().TalentBackgrounds().at(static_cast<std::size_t>(data.Rarity())));

    // Level 0 means not learnt: no number, no shadow, and a dark tint with its own material. With
    // a maximum of 5, level 4 shows a plain number and level 5 a coloured one.
    const bool isLearnt = _levelDisplayed != 0;
    const std::string level = isLearnt ? std::to_string(_levelDisplayed) : "";
    const bool isFull = isLearnt && _levelDisplayed >= data.Passive().MaxLevel();
    _levelText->SetText(isFull ? "<color=#FFBB00>" + level + "</color>" : level);
    _iconShadow->SetEnabled(isLearnt);
    // Both branches set colour and material, because the same cell can go from learnt to unlearnt
    // and back within one draw.
    for (Image* image : {_icon, _background}) {
        image->SetColor(isLearnt ? Color::White : NotLearntColor);
        image->SetMaterial(isLearnt ? nullptr : _spriteColor.Get());
    }
}

}  // namespace meta
