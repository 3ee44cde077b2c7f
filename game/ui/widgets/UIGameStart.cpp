/*
 * Shows a place banner: Display switches the node on, writes the area, map and description into a
 * single rich-text label, then fires the animator's trigger.
 */
#include "game/ui/widgets/UIGameStart.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/text/Label.h"
#include "game/characters/animation/AnimatorHash.h"

namespace game {

using namespace engine;

void UIGameStart::Describe(Type<UIGameStart>& type) {
    // Display uses the Animator without a null test, so the node must have one.
    type.Requires<Animator>();
    type.Field("_overlayText", &UIGameStart::_overlayText).Required();
}

void UIGameStart::Display(std::string_view areaName, std::string_view mapName, std::string_view description) {
    GetNode().SetActive(true);
    _overlayText->SetText(fmt::format("<b><size=40>{}</size>\n<size=44>{}</size></b>\n\n\n<size=40>{}</size>", areaName,
                                      mapName, description));
    GetComponent<Animator>()->SetTrigger(AnimatorHash::Display);
}

}  // namespace game
