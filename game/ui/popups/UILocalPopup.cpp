/*
 * Places a tooltip at a target's world position and then slides it sideways until it fits its
 * container. The arrow is moved by the same amount the other way, so it stays on the target. The
 * present target is remembered, which lets a second Show for it act as a close.
 */
#include "game/ui/popups/UILocalPopup.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"

namespace game {

using namespace engine;

namespace {

constexpr float SmallestShift = 0.01f;

}  // namespace

void UILocalPopup::Describe(Type<UILocalPopup>& type) {
    type.Field("_arrow", &UILocalPopup::_arrow).Required();
    type.Field("_title", &UILocalPopup::_title).Required();
    type.Field("_description", &UILocalPopup::_description).Required();
    type.Method("Hide", &UILocalPopup::Hide);
}

const std::string& UILocalPopup::Title() const {
    return _title->Text();
}

void UILocalPopup::SetTitle(std::string_view title) {
    _title->SetText(title);
}

const std::string& UILocalPopup::Description() const {
    return _description->Text();
}

void UILocalPopup::SetDescription(std::string_view description) {
    _description->SetText(description);
}

void UILocalPopup::Show(Node& target, RectTransform* container) {
    // Hide clears the target, so a third call for the same node opens the popup again.
    if (_currentTarget == &target) return Hide();
    _currentTarget = target;
    SetPosition(Vec2(target.Position()), container);
    GetNode().SetActive(true);
}

void UILocalPopup::Hide() {
    _currentTarget = nullptr;
    GetNode().SetActive(false);
}

void UILocalPopup::SetPosition(Vec2 worldPosition, RectTransform* container) {
    Node& node = GetNode();
    node.SetPosition(Vec3(worldPosition, 0));
    // This undoes the shift of an earlier placement, which would otherwise remain when the popup
    // now fits without one.
    _arrow->SetAnchoredPosition({});

    if (!container) {
        // The search starts at the parent where there is one, which passes over a canvas on the
        // popup's own node.
        Canvas* canvas = (node.Parent() ? *node.Parent() : node).GetComponentInParent<Canvas>();
        if (!canvas) return;
        container = &canvas->RootCanvas().Transform();
    }
    const float scale = node.WorldScale().x;
    // The shift is divided by this scale below.
    if (scale == 0) return;

    const Node& frame = container->GetNode();
    const float reach = (container->Size().x / 2 - SideMargin) * frame.WorldScale().x;
    const float offset = worldPosition.x - frame.Position().x;
    const float halfWidth = Transform().Size().x / 2 * scale;
    // At scale 1, a container 1080 wide gives a reach of 540 - 70 = 470. A popup 300 wide may then
    // sit at most 470 - 150 = 320 from the middle, so a target at 400 gives a shift of -80 and the
    // arrow goes to +80.
    const float shift = (Clamp(offset, halfWidth - reach, reach - halfWidth) - offset) / scale;
    if (std::abs(shift) <= SmallestShift) return;
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + Vec2(shift, 0));
    _arrow->SetAnchoredPosition({-shift, 0});
}

}  // namespace game
