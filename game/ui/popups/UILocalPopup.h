#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/pointer/PointerEvent.h"

namespace engine {
class Label;
}

namespace game {

/// A tooltip that points at a target and keeps inside its container, sideways only. A tap closes it.
class UILocalPopup : public engine::RectComponent, public engine::IClickHandler {
public:
    static constexpr float SideMargin = 70;

    static void Describe(engine::Type<UILocalPopup>& type);

    const std::string& Title() const;
    void SetTitle(std::string_view title);
    const std::string& Description() const;
    void SetDescription(std::string_view description);

    /// Showing it for its present target hides it instead. Without a container it keeps inside the root canvas.
    void Show(engine::Node& target, engine::RectTransform* container = nullptr);
    void Hide();
    void SetPosition(engine::Vec2 worldPosition, engine::RectTransform* container = nullptr);

private:
    void OnPointerClick(const engine::PointerEvent&) override { Hide(); }

    engine::Ref<engine::RectTransform> _arrow;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _description;

    engine::Ref<engine::Node> _currentTarget;
};

}  // namespace game
