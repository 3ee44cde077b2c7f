/*
 * Turns a count of dangers and a fatigue flag into animator parameters, then hands the colour that
 * the animation leaves in Color on to the images.
 */
#include "game/ui/hud/UIScreenBorder.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "game/characters/animation/AnimatorHash.h"

namespace game {

using namespace engine;

void UIScreenBorder::Describe(Type<UIScreenBorder>& type) {
    type.Requires<Animator>();
    type.Field("_images", &UIScreenBorder::_images).Required();
    type.Field("Color", &UIScreenBorder::Color);
}

void UIScreenBorder::Validate(Reader& reader) const {
    if (const auto* animator = GetComponent<Animator>()) animator->Require(reader, {}, {"Danger", "HasFatigue"});
}

Animator& UIScreenBorder::Machine() const {
    return *GetComponent<Animator>();
}

// Takes the new total, not a change. The counts 0, 1, 2, 1, 0 set the flag at the first 1 and
// clear it at the last 0.
void UIScreenBorder::SetDanger(int danger) {
    const int previous = std::exchange(_danger, danger);
    if (previous == 0 && danger > 0) Machine().SetBool(AnimatorHash::Danger, true);
    if (previous > 0 && danger == 0) Machine().SetBool(AnimatorHash::Danger, false);
}

bool UIScreenBorder::HasFatigue() const {
    return Machine().GetBool(AnimatorHash::HasFatigue);
}

void UIScreenBorder::SetHasFatigue(bool hasFatigue) {
    Machine().SetBool(AnimatorHash::HasFatigue, hasFatigue);
}

void UIScreenBorder::OnAfterFrame() {
    // Color can change without a setter being called, so it is compared here once a frame.
    if (Color != _previousColor) ApplyColor();
}

void UIScreenBorder::ApplyColor() {
    for (Image* image : _images) image->SetColor(Color);
    _previousColor = Color;
}

}  // namespace game
