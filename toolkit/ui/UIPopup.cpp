/*
 * Takes a popup's content through hidden, showing, shown and hiding. Show and Hide set the
 * animator's flag and move the state themselves, while the animation's state entries come back
 * through SetDisplayState, which runs a hook on each change. Whether the content is active decides
 * if a call to show or hide is accepted, and the wait routines poll the display state.
 */
#include "toolkit/ui/UIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/RectTransform.h"
#include "toolkit/ui/PopupStateMachine.h"
#include "toolkit/ui/UIUtils.h"

using namespace engine;

namespace toolkit {

namespace {

constexpr int IDHide = StringToHash("Hide");
constexpr int IDHidden = StringToHash("Hidden");

bool HasReporter(const BehaviourList& behaviours) {
    return std::ranges::any_of(behaviours,
                               [](const auto& one) { return dynamic_cast<const PopupStateMachine*>(one.get()); });
}

}  // namespace

void UIPopup::Describe(Type<UIPopup>& type) {
    type.Field("_content", &UIPopup::_content).Required();
    type.Field("_forceFullscreen", &UIPopup::_forceFullscreen);
    type.Method("Show", &UIPopup::Show);
    type.Method("Hide", &UIPopup::Hide);
    type.Method("HideInstant", &UIPopup::HideInstant);
}

void UIPopup::Validate(Reader& reader) const {
    if (_content && _content->IsActiveSelf())
        reader.Error("_content must be stored inactive, or the popup can never be shown");
    const auto* animator = GetComponentInChildren<Animator>(Search::All);
    const AnimatorController* controller = animator ? animator->Controller() : nullptr;
    if (!controller)
        return reader.Error("a popup needs an Animator with a controller on or below its node; extend ui/kit/popup");
    animator->Require(reader, {"Hidden", "Showing", "Shown", "Hiding"}, {"Hide"});
    // One reporter on the controller itself is enough. Otherwise Hidden and Shown each need their
    // own; Showing and Hiding do not, since Show and Hide set those directly.
    if (HasReporter(controller->Behaviours)) return;
    for (const AnimatorState& state : controller->States) {
        if ((state.Key == "Hidden" || state.Key == "Shown") && !HasReporter(state.Behaviours)) {
            reader.Error(
                fmt::format("the state \"{}\" of the popup's controller needs a PopupStateMachine", state.Key));
        }
    }
}

void UIPopup::OnCreate() {
    // Real time keeps the popup moving while game time is slowed or stopped.
    Machine().UpdateMode = Animator::UpdateModeType::RealTime;
}

/// Also looked for on demand, since a popup under an inactive parent can be shown before it is created.
Animator& UIPopup::Machine() {
    if (!_animator) _animator = GetComponentInChildren<Animator>(Search::All);
    return *_animator;
}

void UIPopup::SetDisplayState(DisplayStateType state) {
    // A repeated report ends here: Show has already set Showing when the animator reports entering
    // it, so OnShowing runs once.
    if (std::exchange(_displayState, state) == state) return;
    switch (state) {
        case DisplayStateType::Hidden:
            _content->SetActive(false);
            OnHidden();
            break;
        case DisplayStateType::Showing:
            if (_forceFullscreen) UIUtils::StretchOverRootCanvas(GetNode().GetOrAddComponent<RectTransform>());
            OnShowing();
            break;
        case DisplayStateType::Shown: OnShown(); break;
        case DisplayStateType::Hiding: OnHiding(); break;
    }
}

bool UIPopup::CanShow() const {
    // Asks about the whole hierarchy, so content that is switched on under an inactive parent
    // still counts as not shown.
    return !_content->IsActiveInHierarchy();
}

bool UIPopup::CanHide() const {
    return _content->IsActiveInHierarchy();
}

void UIPopup::Show() {
    if (!CanShow()) return;
    // Activated before the state changes, so that OnShowing finds the content switched on.
    _content->SetActive(true);
    GetNode().SetActive(true);
    Machine().SetBool(IDHide, false);
    SetDisplayState(DisplayStateType::Showing);
}

void UIPopup::Hide() {
    if (!CanHide()) return;
    Machine().SetBool(IDHide, true);
    SetDisplayState(DisplayStateType::Hiding);
}

void UIPopup::HideInstant() {
    if (!CanHide()) return;
    // Going through Hide sets the flag and lets OnHiding run before OnHidden. The state is then
    // set below without waiting for the animator, so the content is inactive when the call
    // returns.
    Hide();
    Machine().Play(IDHidden, 0, 1);
    SetDisplayState(DisplayStateType::Hidden);
}

Routine UIPopup::WaitForShownCoroutine() {
    return WaitFor(this, DisplayStateType::Shown, DisplayStateType::Shown);
}

Task<void> UIPopup::WaitForShownAsync() {
    return WaitForShownCoroutine();
}

Routine UIPopup::WaitForHidingCoroutine() {
    // Hidden is accepted too, because HideInstant passes through Hiding within one call, and a
    // test made once a frame would miss it.
    return WaitFor(this, DisplayStateType::Hiding, DisplayStateType::Hidden);
}

Task<void> UIPopup::WaitForHidingAsync() {
    return WaitForHidingCoroutine();
}

Routine UIPopup::WaitForHiddenCoroutine() {
    return WaitFor(this, DisplayStateType::Hidden, DisplayStateType::Hidden);
}

/// The waiter may outlive the popup; it then waits on until it is abandoned.
Routine UIPopup::WaitFor(Ref<UIPopup> popup, DisplayStateType state, DisplayStateType otherState) {
    while (!popup || (popup->_displayState != state && popup->_displayState != otherState)) co_await NextFrame();
}

}  // namespace toolkit
