#pragma once

#include "engine/core/Color.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class GameCharacter;
class GameCharacterFX;

/// An arrow on the screen's edge that points at its target while that is out of view. Its picture points along +x.
class UIScreenIndicator : public toolkit::PoolItem {
public:
    enum class IndicatorType { Enemy, Objective };

    static void Describe(engine::Type<UIScreenIndicator>& type);

    IndicatorType Type() const { return _type; }
    GameCharacter* TargetGameCharacter() const { return _targetGameCharacter; }
    engine::Node* TargetTransform() const { return _targetTransform; }

    /// Each replaces the target of the other kind too.
    void Setup(engine::Node& targetTransform);
    void Setup(GameCharacter& targetGameCharacter);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Color ThreatColor() const;

    engine::Ref<engine::Image> _image;
    IndicatorType _type = IndicatorType::Enemy;
    engine::Color _threatSafeColor = engine::Color::White;
    engine::Color _threatAlertedColor = engine::Color::White;
    engine::Color _threatTargetingColor = engine::Color::White;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<GameCharacter> _targetGameCharacter;
    engine::Ref<GameCharacterFX> _targetGameCharacterFX;
    engine::Ref<engine::Node> _targetTransform;
};

}  // namespace game
