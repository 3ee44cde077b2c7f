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
    if (!std::exchange(_isInitialized, true)) {
        _uiPopup = animator.GetComponentInParent<UIPopup>();
        if (!_uiPopup) Destroy();
    }
    if (!_uiPopup) return;

    using enum UIPopup::DisplayStateType;
    switch (state.NameHash) {
        case IDHidden:
            // An animator reports its first state, or a jump, at its next update. A popup that has been asked to show in
            // the meantime must not be closed by that.
            if (_uiPopup->DisplayState() != Showing) _uiPopup->SetDisplayState(Hidden);
            break;
        case IDShowing: _uiPopup->SetDisplayState(Showing); break;
        case IDShown: _uiPopup->SetDisplayState(Shown); break;
        case IDHiding: _uiPopup->SetDisplayState(Hiding); break;
    }
}

}  // namespace toolkit
