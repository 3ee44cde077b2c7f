#pragma once

#include "engine/animation/StateBehaviour.h"

namespace toolkit {

class UIPopup;

/// Tells the popup at or above its animator which of the four display states the animation has entered.
class PopupStateMachine : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state, int layer) override;

private:
    engine::Ref<UIPopup> _uiPopup;
    bool _isInitialized = false;
};

}  // namespace toolkit
