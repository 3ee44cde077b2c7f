/*
 * Turns state entries of an animator into display states of a popup. The popup is looked up at the
 * first entry and kept; the hash of the state's name then picks one of four values, and a state
 * with another name changes nothing.
 */
#include "toolkit/ui/PopupStateMachine.h"

#include "engine/animation/Animator.h"
#include "toolkit/ui/UIPopup.h"

using namespace engine;

namespace toolkit {

namespace {

constexpr int IDHidden = StringToHash("Hidden"), IDShowing = StringToHash("Showing"), IDShown = StringToHash("Shown"),
              IDHiding = StringToHash("Hiding");

}  // namespace

void PopupStateMachine::OnStateEnter(Animator& animator, const StateInfo& state, int) {
    // The exchange makes the first entry the only one that searches.
    if (!std::exchange(_isInitialized, true)) {
        _uiPopup = animator.GetComponentInParent<UIPopup>();
        if (!_uiPopup) Destroy();
    }
    if (!_uiPopup) return;

    using enum UIPopup::DisplayStateType;
    switch (state.NameHash) {
        case IDHidden: _uiPopup->SetDisplayState(Hidden); break;
        case IDShowing: _uiPopup->SetDisplayState(Showing); break;
        case IDShown: _uiPopup->SetDisplayState(Shown); break;
        case IDHiding: _uiPopup->SetDisplayState(Hiding); break;
    }
}

}  // namespace toolkit
