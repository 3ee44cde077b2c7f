/*
 * Shows a frame over a button or toggle and reports when that control is used. Show attaches the
 * handlers, activates the node and starts Appear, which places the frame, fades it in and may
 * complete the step after a delay. A click, a toggle turned on or the delay all end in Complete,
 * which raises StepCompleted once per showing; Hide detaches the handlers, then fades out and
 * deactivates the node.
 */
#include "meta/menu/tutorial/MetaTutorialStep.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Log.h"

namespace meta {

using namespace engine;

void MetaTutorialStep::Describe(Type<MetaTutorialStep>& type) {
    type.Requires<CanvasGroup>();
    type.Field("_content", &MetaTutorialStep::_content).Required();
    type.Field("_autoCompleteDelay", &MetaTutorialStep::_autoCompleteDelay).AtLeast(0);
    type.Field("_targetButton", &MetaTutorialStep::_targetButton);
    type.Field("_targetToggle", &MetaTutorialStep::_targetToggle);
    type.Field("_targetDynamic", &MetaTutorialStep::_targetDynamic);
    type.Field("_onHidden", &MetaTutorialStep::_onHidden);
    type.Field("_canvasGroup", &MetaTutorialStep::_canvasGroup);
}

void MetaTutorialStep::Show() {
    if (GetNode().IsActiveSelf()) return;
    _isStepCompleted = false;
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    Listen();
    if (!_targetButton && !_targetToggle) {
        Log::Error("{0}: No target defined, this tutorial step won't complete", GetNode().Name());
    }
    GetNode().SetActive(true);
    StartRoutine(Appear());
}

/// Any save, such as midnight's, makes a page deal out its thumbnails anew and drop their click handlers.
void MetaTutorialStep::OnFrame() {
    // The flag keeps a step that is fading out from attaching again after Hide has detached it.
    if (_isListening && _targetDynamic) Listen();
}

void MetaTutorialStep::Listen() {
    // Runs while the old targets are still referenced, so handlers are neither left on them nor
    // added twice.
    StopListening();
    if (_targetDynamic) {
        _targetButton = _targetDynamic->GetComponentInChildren<Button>();
        if (!_targetButton) _targetToggle = _targetDynamic->GetComponentInChildren<Toggle>();
    }
    if (_targetButton) {
        _targetButton->Clicked.Add(this, &MetaTutorialStep::OnButtonClick);
    } else if (_targetToggle) {
        _targetToggle->ValueChanged.Add(this, &MetaTutorialStep::OnToggleClick);
    }
    _isListening = true;
}

void MetaTutorialStep::StopListening() {
    if (_targetButton) _targetButton->Clicked.RemoveAll(this);
    if (_targetToggle) _targetToggle->ValueChanged.RemoveAll(this);
    _isListening = false;
}

Routine MetaTutorialStep::Appear() {
    _canvasGroup->SetAlpha(0);
    // Stays invisible until the frame ends, when the target's place and size are read.
    co_await EndOfFrame();
    SnapToTarget();
    // A completed step may already be fading out, and fading in would kill that tween along with
    // the deactivation at its end.
    if (_isStepCompleted) co_return;
    Fade(0, 1);
    if (_autoCompleteDelay <= 0) co_return;
    co_await Seconds(_autoCompleteDelay);
    Complete();
}

void MetaTutorialStep::Hide() {
    if (!GetNode().IsActiveSelf()) return;
    StopListening();
    if (_canvasGroup) Fade(1, 0).OnComplete([this] { GetNode().SetActive(false); });
    _onHidden.Invoke();
}

void MetaTutorialStep::Complete() {
    if (_isStepCompleted || !GetNode().IsActiveSelf()) return;
    // Set before raising, since the listeners may call back into this step.
    _isStepCompleted = true;
    StepCompleted.Raise();
}

void MetaTutorialStep::OnToggleClick(bool isOn) {
    if (isOn) Complete();
}

void MetaTutorialStep::SnapToTarget() {
    // A button wins over a toggle; with neither, the dynamic container itself is framed.
    const RectTransform* target = _targetButton   ? &_targetButton->Transform()
                                  : _targetToggle ? &_targetToggle->Transform()
                                                  : _targetDynamic.Get();
    if (!target) return;
    _content->GetNode().SetPosition(target->WorldCenter());
    _content->SetSize(target->Size());
}

Tween MetaTutorialStep::Fade(float from, float to) {
    constexpr float FadeTime = 0.3f;
    _fade.Kill();
    return _fade = Tween::FromTo(*this, [this](float alpha) { _canvasGroup->SetAlpha(alpha); }, from, to, FadeTime);
}

}  // namespace meta
