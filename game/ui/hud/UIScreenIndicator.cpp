/*
 * Projects the target into the viewport every frame, hides the arrow while the target is in view,
 * and otherwise moves it to the edge and turns it outwards. The two Setup overloads each fill one
 * kind of target and clear the other, which lets a pooled arrow change kind between uses.
 */
#include "game/ui/hud/UIScreenIndicator.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/run/Game.h"

namespace game {

using namespace engine;

void UIScreenIndicator::Describe(engine::Type<UIScreenIndicator>& type) {
    type.Requires<RectTransform>();
    type.Field("_image", &UIScreenIndicator::_image).Required();
    type.Field("_type", &UIScreenIndicator::_type);
    type.Field("_threatSafeColor", &UIScreenIndicator::_threatSafeColor);
    type.Field("_threatAlertedColor", &UIScreenIndicator::_threatAlertedColor);
    type.Field("_threatTargetingColor", &UIScreenIndicator::_threatTargetingColor);
}

void UIScreenIndicator::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
}

void UIScreenIndicator::Setup(Node& targetTransform) {
    _targetTransform = targetTransform;
    _targetGameCharacter = nullptr;
    _targetGameCharacterFX = nullptr;
    // The picture stays off until OnFrame has judged the new target, or a reused arrow would show
    // at its former place.
    _image->SetEnabled(false);
}

void UIScreenIndicator::Setup(GameCharacter& targetGameCharacter) {
    _targetTransform = nullptr;
    _targetGameCharacter = targetGameCharacter;
    _targetGameCharacterFX = GameCharacterFX::From(&targetGameCharacter);
    _image->SetEnabled(false);
}

void UIScreenIndicator::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || !Game::HasInstance() || Game::Instance().IsPaused()) return;
    const Vec3 target = _targetGameCharacter ? _targetGameCharacter->PositionCenter()
                        : _targetTransform   ? _targetTransform->Position()
                                             : Vec3();
    const Vec3 seen = camera->WorldToViewportPoint(target);
    const bool isBehind = seen.z < 0;
    // The visible part of the viewport runs from 0 to 1 on both axes. A point behind the camera
    // can also land in there, hence the separate test.
    _image->SetEnabled(isBehind || !Rect{0, 0, 1, 1}.Contains(Vec2(seen)));
    if (!_image->IsEnabled()) return;

    // The projection mirrors what is behind the camera.
    const Vec2 offset = (Vec2(seen) - 0.5f) * (isBehind ? -1.f : 1.f);
    const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
    // Without a direction the arrow keeps its last place. The negated test also catches a NaN
    // reach.
    if (!(reach > 0) || std::isinf(reach)) return;
    // Scaling by the larger axis puts that axis exactly on the border: seen (1.5, 0.75) gives
    // offset (1, 0.25), reach 1 and the edge point (1, 0.625).
    const Vec2 onEdge = 0.5f + offset * (0.5f / reach);
    _rectTransform->SetAnchors(onEdge, onEdge);
    _rectTransform->SetAnchoredPosition({});
    GetNode().SetRotation(AngleAxis(std::atan2(offset.y, offset.x) * RadToDeg, Forward));
    if (_type == IndicatorType::Enemy && _targetGameCharacterFX) _image->SetColor(ThreatColor());
}

Color UIScreenIndicator::ThreatColor() const {
    // The caller has already checked that _targetGameCharacterFX is set.
    switch (_targetGameCharacterFX->ThreatState()) {
        case ThreatState::Safe: return _threatSafeColor;
        case ThreatState::Alerted: return _threatAlertedColor;
        case ThreatState::Targeting: return _threatTargetingColor;
    }
    return Color::White;
}

}  // namespace game
