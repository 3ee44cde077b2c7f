#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace toolkit {
class UILayoutUpdater;
}

namespace game {

class Game;
class GameCharacter;
struct HitResult;

/// The name and health of the character that the player attacks. What a hit took stays for a moment as a second bar,
/// and then drains.
class UITargetInfo : public engine::Component {
public:
    static constexpr float FlashDuration = 0.5f;
    static constexpr float BarrierFlashDuration = 0.5f;
    static constexpr float WaitDamageDuration = 1;

    static void Describe(engine::Type<UITargetInfo>& type);

    const std::string& EnemyName() const;
    void SetEnemyName(std::string_view name);
    /// The target's share of its hit points; 0 without a target.
    float SliderPercent() const;

    void SetTarget(GameCharacter* targetCharacter);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void Validate(engine::Reader& reader) const override;

    void GameCharacterRegistered();
    void PlayerCharacterStateChanged();
    void TargetPostHit(GameCharacter& sender, const HitResult& hitResult, engine::Vec3 damagePosition,
                       GameCharacter* source);
    void ShowBarrier();
    void Drain();

    engine::Ref<engine::Label> _enemyName;
    engine::Ref<engine::Slider> _healthSlider;
    engine::Ref<engine::Slider> _healthFadeSlider;
    engine::Ref<engine::Node> _panelObject;
    engine::Ref<toolkit::UILayoutUpdater> _layoutUpdater;
    engine::Color _healthBarColor{0.95f, 0.1f, 0.2f, 1};
    engine::Color _barrierBarColor{1, 0, 1, 1};

    engine::Ref<Game> _game;
    engine::Ref<GameCharacter> _playerCharacter;
    engine::Ref<GameCharacter> _targetCharacter;
    int _previousTargetCharacterBP = 0;
    int _latestTargetHP = 0;
    engine::Color _healthFadeSliderInitialColor;
    engine::Color _healthSliderColor;
    float _dampVelocity = 0;
    float _flashTimeLeft = 0;
    float _waitDamageTimeLeft = 0;
    float _barrierFlashTimeLeft = 0;
    bool _isTakingDamage = false;
};

}  // namespace game
