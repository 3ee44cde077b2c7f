#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

/// Stands in a room and shows its number, or a warning when a boss waits in the next one.
class UIRoomNumber : public engine::Component {
public:
    static void Describe(engine::Type<UIRoomNumber>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Node> _boss;
};

}  // namespace game
