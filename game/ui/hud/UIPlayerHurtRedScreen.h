#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class GameCharacter;
struct HitResult;

/// Flashes the screen when the player is hit: red, or in the barrier's colour when that took the blow. It only hears of
/// a player that registers after its creation.
class UIPlayerHurtRedScreen : public engine::Component {
public:
    static void Describe(engine::Type<UIPlayerHurtRedScreen>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Validate(engine::Reader& reader) const override;

    void Watch(GameCharacter& character);
    void Forget(GameCharacter& character);
    void PlayerPostHit(GameCharacter& player, const HitResult& hitResult, engine::Vec3 position, GameCharacter* source);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Node> _hurtCanvas;
    engine::Ref<engine::Node> _barrierCanvas;
};

}  // namespace game
