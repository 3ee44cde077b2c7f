#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace game {

class GameCharacter;

/// The player's panel at the top of the screen: run level, experience and gold. Each level that its bar climbs ends in
/// a bonus choice. It also tells the screen's border of low health and fatigue.
class UIPlayerInfo : public engine::Component {
public:
    /// Real seconds.
    static constexpr float GoldAnimationTime = 0.2f;

    static void Describe(engine::Type<UIPlayerInfo>& type);

    void Initialize(GameCharacter& playerCharacter);
    /// Catches up with the run's gold and experience: at once when initializing, otherwise by animation.
    void UpdateVisuals(bool isInitializing);
    /// The level's animation calls this, once for each flash.
    void ChangeLevel();
    /// Counts the boss bars that show. While there is one, the boss icon stands in for the level and the gold.
    void BossDisplay(bool isDisplayed);

private:
    void OnCreate() override;
    void OnStart() override { UpdateVisuals(true); }
    void OnDestroy() override;
    void Validate(engine::Reader& reader) const override;

    void GameCharacterRegistered();
    void PlayerCharacterStatsChanged();
    void MapInfoChanged();

    engine::Routine CountGold();
    engine::Routine GainExp();
    /// Without a goal it follows the target, for as long as no level is due.
    engine::Routine FillExp(std::optional<float> goal);
    void ShowLevel();
    void ShowGold();
    engine::Node& LevelWidget() const;
    engine::Node& GoldWidget() const;

    engine::Ref<engine::Slider> _expSlider;
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Animator> _levelAnimator;
    engine::Ref<engine::Label> _goldText;
    engine::Ref<engine::Animator> _goldAnimator;
    std::vector<engine::Ref<engine::AudioClip>> _goldCollectedClips;
    engine::Ref<engine::Image> _bossIcon;

    engine::Ref<GameCharacter> _playerCharacter;
    bool _healthDanger = false;
    int _bossDisplay = 0;
    int _targetLevel = 0;
    float _targetExpPercent = 0;
    int _targetGold = 0;
    int _displayedLevel = 0;
    int _displayedGold = 0;
    engine::RoutineHandle _expGainedRoutine;
    engine::RoutineHandle _goldGainedRoutine;
};

}  // namespace game
