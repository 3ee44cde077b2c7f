#pragma once

#include <functional>

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// A message with the choice to try again or to give up.
class UIErrorPopup : public UIBlurPopup {
public:
    using Callback = std::function<void(bool retry)>;

    static void Describe(engine::Type<UIErrorPopup>& type);

    /// The callback is called once, before the popup starts to hide.
    void Show(std::string_view message, Callback callback);
    /// Not supported: it throws.
    void Show();

private:
    void OnCreate() override;
    void Answer(bool retry);

    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Button> _retryButton;
    engine::Ref<engine::Button> _cancelButton;

    Callback _callback;
};

}  // namespace game
