/*
 * Listens to a scroll view while enabled and, when it passes a chosen edge, sets the position back
 * to that edge. Normalized positions run from 0 at the bottom and left to 1 at the top and right.
 */
#include "toolkit/ui/UIClampScrolling.h"

#include "engine/canvas/controls/ScrollView.h"

using namespace engine;

namespace toolkit {

void UIClampScrolling::Describe(Type<UIClampScrolling>& type) {
    type.Field("_clamp", &UIClampScrolling::_clamp);
}

void UIClampScrolling::OnEnable() {
    _scrollRect = GetComponent<ScrollView>();
    if (!_scrollRect || !_scrollRect->IsEnabled()) return SetEnabled(false);
    _scrollRect->ValueChanged.Add(this, &UIClampScrolling::OnScrolled);
}

void UIClampScrolling::OnDisable() {
    if (_scrollRect) _scrollRect->ValueChanged.Remove(this, &UIClampScrolling::OnScrolled);
}

void UIClampScrolling::OnScrolled() {
    ScrollView& view = *_scrollRect;
    const Vec2 velocity = view.Velocity(), position = view.NormalizedPosition();
    if (view.IsVertical()) {
        // With Top chosen and y at 1.04, a velocity of -30 puts y back to 1, while +30 leaves it
        // alone.
        if (velocity.y < 0 && position.y >= 1 && Clamps(Side::Top)) view.SetVerticalNormalizedPosition(1);
        if (velocity.y > 0 && position.y <= 0 && Clamps(Side::Bottom)) view.SetVerticalNormalizedPosition(0);
    }
    if (view.IsHorizontal()) {
        if (velocity.x > 0 && position.x <= 0 && Clamps(Side::Left)) view.SetHorizontalNormalizedPosition(0);
        if (velocity.x < 0 && position.x >= 1 && Clamps(Side::Right)) view.SetHorizontalNormalizedPosition(1);
    }
}

}  // namespace toolkit
