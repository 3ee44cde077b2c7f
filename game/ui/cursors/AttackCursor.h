#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameCharacter;
class TiledCircleCursor;

/// The turning ring under the player's target. Four arrows surround it while the target was chosen by a tap.
class AttackCursor : public engine::Component {
public:
    static void Describe(engine::Type<AttackCursor>& type);

    float Radius() const;
    void SetRadius(float radius);
    bool Manual() const { return _manualArrowsObject->IsActiveSelf(); }
    void SetManual(bool manual) { _manualArrowsObject->SetActive(manual); }

    /// The marker shows exactly while it has a target.
    void SetTarget(GameCharacter* target);

private:
    void OnAfterFrame() override;

    engine::Ref<TiledCircleCursor> _manualAttackCursor;
    engine::Ref<TiledCircleCursor> _manualAttackCursorGlow;
    engine::Ref<engine::Node> _arrowTopTransform;
    engine::Ref<engine::Node> _arrowRightTransform;
    engine::Ref<engine::Node> _arrowBottomTransform;
    engine::Ref<engine::Node> _arrowLeftTransform;
    engine::Ref<engine::Node> _manualArrowsObject;

    engine::Ref<GameCharacter> _target;
};

}  // namespace game
