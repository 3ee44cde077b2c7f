#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

/// A banner that names a place.
class UIGameStart : public engine::Component {
public:
    static void Describe(engine::Type<UIGameStart>& type);

    void Display(std::string_view areaName, std::string_view mapName, std::string_view description);

private:
    engine::Ref<engine::Label> _overlayText;
};

}  // namespace game
