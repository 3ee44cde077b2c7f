#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// A control that is clicked.
class Button : public Control, public IClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// Does what a player's click does, if it can be used: the wired calls, then the handlers.
    void Click();

    /// Clearing it leaves the calls that were wired in content.
    Event<> Clicked;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }

    WiredEvent _onClick;
};

}  // namespace engine
