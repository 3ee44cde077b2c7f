/*
 * Passes entry into and exit from the trigger on to the touch layer that GameUI holds, and keeps
 * no state of its own.
 */
#include "game/ui/touch/UISwipeGestureReminder.h"

#include "game/ui/GameUI.h"
#include "game/ui/touch/UIPlayerInput.h"

namespace game {

void UISwipeGestureReminder::OnTriggerEnter(engine::Collider&) {
    GameUI::Instance().PlayerInput()->SetSwipeGestureReminder(true);
}

void UISwipeGestureReminder::OnTriggerExit(engine::Collider&) {
    GameUI::Instance().PlayerInput()->SetSwipeGestureReminder(false);
}

}  // namespace game
