#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades or locks everything at and below its node. What has faded to nothing is not drawn, but still catches touches.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Off locks the controls below.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off lets touches pass through.
    bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _touchable = true;
};

}  // namespace engine
