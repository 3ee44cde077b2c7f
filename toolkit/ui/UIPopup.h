#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace toolkit {

/// Content that an animator shows and hides on real time. The popup sets Showing and Hiding itself;
/// `PopupStateMachine` reports Shown and Hidden when the animation gets there.
class UIPopup : public engine::Component {
public:
    enum class DisplayStateType { Hidden, Showing, Shown, Hiding };

    static void Describe(engine::Type<UIPopup>& type);

    DisplayStateType DisplayState() const { return _displayState; }
    /// The hooks run inside the call, and only on a change.
    void SetDisplayState(DisplayStateType state);

    /// A popup that is still hiding cannot be shown: the call is dropped.
    virtual bool CanShow() const;
    virtual bool CanHide() const;
    void Show();
    void Hide();
    void HideInstant();

    /// Each tests at once and then every frame, with no time limit.
    engine::Routine WaitForShownCoroutine();
    engine::Task<void> WaitForShownAsync();
    /// These two end at Hidden as well.
    engine::Routine WaitForHidingCoroutine();
    engine::Task<void> WaitForHidingAsync();
    engine::Routine WaitForHiddenCoroutine();

protected:
    virtual void OnShowing() {}
    virtual void OnShown() {}
    virtual void OnHiding() {}
    virtual void OnHidden() {}
    /// An override calls this one.
    void OnCreate() override;
    void Validate(engine::Reader& reader) const override;

    engine::Ref<engine::Node> _content;

private:
    static engine::Routine WaitFor(engine::Ref<UIPopup> popup, DisplayStateType state, DisplayStateType otherState);
    engine::Animator& Machine();

    bool _forceFullscreen = false;

    engine::Ref<engine::Animator> _animator;
    DisplayStateType _displayState = DisplayStateType::Hidden;
};

}  // namespace toolkit
