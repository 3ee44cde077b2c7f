#pragma once

#include "engine/canvas/text/Label.h"

namespace game {

/// Names the label of a timer. It has no behaviour.
class UITimer : public engine::Component {
public:
    static void Describe(engine::Type<UITimer>& type) { type.Field("_timerText", &UITimer::_timerText); }

private:
    engine::Ref<engine::Label> _timerText;
};

}  // namespace game
