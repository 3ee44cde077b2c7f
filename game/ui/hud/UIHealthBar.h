/*
 * Holds what a bar needs to follow one character at a time: references that `Describe` names,
 * copies built at run time, and the smoothing state between frames. Binding and unbinding both go
 * through `SetCharacter`, which pairs every subscription with its removal. Destroying the bar
 * unbinds too, so the character is not left calling a dead bar.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

class GameCharacter;
class GameCharacterFX;

/// A character's hit points and stamina. It floats above the character; a boss's sits in the boss area of the screen.
class UIHealthBar : public engine::Component {
public:
    // Seconds for one swing from the first fatigue colour to the second and back.
    static constexpr float StaminaBlinkPeriod = 0.2f;

    static void Describe(engine::Type<UIHealthBar>& type);
    void Validate(engine::Reader& reader) const override;

    /// Null unbinds.
    void SetCharacter(GameCharacter* gameCharacter);

    /// The bar of the player's target is drawn over the others.
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    bool IsBoss() const;
    /// Of the damage-fade bar.
    engine::Vec2 SizeDelta() const;
    void SetSizeDelta(engine::Vec2 size);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override { SetCharacter(nullptr); }

    void GameCharacterStatsChanged();
    void GameCharacterStateChanged();
    // Only hides the bar. It stays bound and subscribed, so a later change of state can show it
    // again.
    void GameCharacterUnspawned() { GetNode().SetActive(false); }
    void GameCharacterDetectionChanged() { UpdateDisplay(); }

    int OrderAmongOthers() const;
    void ShowBossIcon(bool shown);
    void UpdatePosition();
    void UpdateDisplay();
    void UpdateValue();
    void SetHealth();
    void UpdateHealth();
    void SetStamina();
    void UpdateStamina();
    void TintStamina(engine::Color color);

    engine::Color _noFatigueColor = engine::Color::White;
    engine::Color _highFatigueColor1{1, 0.3f, 0.3f, 1};
    engine::Color _highFatigueColor2{1, 0.3f, 0.3f, 1};
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _healthImage;
    // `OnCreate` replaces `_healthFill` with the rectangle of `_healthImage` if there is one.
    engine::Ref<engine::RectTransform> _healthFade, _healthFill;
    engine::Ref<engine::Label> _healthValueText, _nameText;
    engine::Ref<engine::RectTransform> _staminaFill, _staminaSeparator;

    // The fills, their images and their velocities share one index and must be rebuilt together.
    std::vector<engine::Ref<engine::RectTransform>> _staminaFills, _staminaSeparators;
    std::vector<engine::Ref<engine::Image>> _staminaFillImages;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<GameCharacter> _gameCharacter;
    engine::Ref<GameCharacterFX> _gameCharacterFX;
    bool _isSelected = false, _showsBossIcon = false;
    // The time from which the fade bar may move; Infinity while no fade is due.
    float _hpFadeStartTime = engine::Infinity;
    float _smoothHealthFadeVelocity = 0;
    std::vector<float> _smoothStaminaFadeVelocities;
};

}  // namespace game
