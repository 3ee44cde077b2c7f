#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/types/WiredEvent.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Toggle;
}  // namespace engine

namespace meta {

/// One step of the menu tutorial: it frames a button or toggle, and waits until that is used or its delay has passed.
class MetaTutorialStep : public engine::Component {
public:
    static void Describe(engine::Type<MetaTutorialStep>& type);

    void Show();
    void Hide();
    void Complete();

    engine::Event<> StepCompleted;

private:
    void OnFrame() override;
    void Listen();
    void StopListening();
    engine::Routine Appear();
    void SnapToTarget();
    engine::Tween Fade(float from, float to);
    void OnButtonClick() { Complete(); }
    void OnToggleClick(bool isOn);

    /// The frame, which takes the target's place and size.
    engine::Ref<engine::RectTransform> _content;
    /// Seconds; 0 waits for the player.
    float _autoCompleteDelay = 0;
    engine::Ref<engine::Button> _targetButton;
    engine::Ref<engine::Toggle> _targetToggle;
    /// For a control that is made at run time: the first one below this.
    engine::Ref<engine::RectTransform> _targetDynamic;
    engine::WiredEvent _onHidden;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    bool _isStepCompleted = false;
    bool _isListening = false;
    engine::Tween _fade;
};

}  // namespace meta
