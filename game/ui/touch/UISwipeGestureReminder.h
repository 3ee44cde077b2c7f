#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A trigger zone in a room that shows the swipe reminder while something is inside. Its layer decides who can be.
class UISwipeGestureReminder : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
