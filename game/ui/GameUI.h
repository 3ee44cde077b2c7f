/*
 * Gathers the references that the scene gives to the run's interface and hands them out as plain
 * pointers, so that the rest of the run need not search for them. Screens and containers are live
 * objects of the scene, while the names with Prefab or Cursor are templates to make copies from.
 * Beyond handing these out, the class controls the time pause and whether the HUD shows.
 */
#pragma once

#include "toolkit/services/Singleton.h"

namespace engine {
// Names are enough for the pointers and references below. Code that calls into one of these types
// has to include its header itself.
class Animator;
class CanvasGroup;
}  // namespace engine

namespace toolkit {
class CircleShape;
}

namespace game {

class ArrowCursor;
class AttackCursor;
class CircleCursor;
class ConeCursor;
class PlayerCursor;
class RectangleCursor;
class RingCursor;
class UIBlurPopup;
class UIEndScreen;
class UIErrorPopup;
class UIGameBonusScreen;
class UIGameStart;
class UIHealthBar;
class UIHitPopup;
class UIPauseScreen;
class UIPlayerInfo;
class UIPlayerInput;
class UIScreenBorder;
class UIScreenIndicators;
class UIThreatMeter;

/// The root of the run's interface: where the run finds its screens and widget templates, and the owner of the time
/// pause.
class GameUI : public toolkit::Singleton<GameUI> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"GAME-UI", true};
    static void Describe(engine::Type<GameUI>& type);

    // Follows the game's time scale, so it is also true when something other than SetIsTimePaused
    // has stopped time.
    bool IsTimePaused() const;
    /// Stops game time and the touch layer. Pauses do not stack: the first resume wins.
    void SetIsTimePaused(bool paused);

    bool HUDIsDisplayed() const;
    void SetHUDIsDisplayed(bool displayed);

    /// The parent of widgets that stand in the room: hit numbers and cursors.
    engine::Node* WorldspaceTransform() const { return _worldspaceTransform; }

    /// The canvas's containers, screens and popups. A scene that lacks one answers null.
    UIPlayerInfo* PlayerInfo() const { return _playerInfo; }
    // Check this for null: its field is the only one that Describe does not require.
    UIGameStart* GameStart() const { return _gameStart; }
    UIGameBonusScreen* BonusScreen() const { return _bonusScreen; }
    UIBlurPopup* Spinner() const { return _spinner; }
    UIErrorPopup* ErrorPopup() const { return _errorPopup; }
    UIPauseScreen* PauseScreen() const { return _pauseScreen; }
    UIEndScreen* EndScreen() const { return _endScreen; }
    engine::CanvasGroup* RoomTransition() const { return _roomTransition; }
    // Its node is switched off by a pause and on again by the resume, so a state set on that node
    // from elsewhere lasts only until the next change.
    UIPlayerInput* PlayerInput() const { return _playerInput; }
    UIScreenBorder* ScreenBorder() const { return _screenBorder; }
    UIScreenIndicators* ScreenIndicators() const { return _screenIndicators; }
    // A bare node, so callers have to find the components they need on it or below it.
    engine::Node* BossHUD() const { return _bossHUD; }

    /// Templates of what floats over a character.
    UIThreatMeter* ThreatMeterPrefab() const { return _threatMeterPrefab; }
    // The four health bars share one type and differ only in their template, so the caller has to
    // choose by the kind of character.
    UIHealthBar* HealthBarPlayerPrefab() const { return _healthBarPlayerPrefab; }
    UIHealthBar* HealthBarAllySpecialPrefab() const { return _healthBarAllySpecialPrefab; }
    UIHealthBar* HealthBarEnemySpecialPrefab() const { return _healthBarEnemySpecialPrefab; }
    UIHealthBar* HealthBarEnemyBossPrefab() const { return _healthBarEnemyBossPrefab; }
    // OnAwake preloads the pool with copies of each of the five hit popups. Take them from the
    // pool by these same templates, or the copies lie unused.
    UIHitPopup* HitPopupPrefab() const { return _hitPopupPrefab; }
    UIHitPopup* HitPopupBluePrefab() const { return _hitPopupBluePrefab; }
    UIHitPopup* HitPopupGreenPrefab() const { return _hitPopupGreenPrefab; }
    UIHitPopup* HitPopupRedPrefab() const { return _hitPopupRedPrefab; }
    UIHitPopup* HitPopupCriticalHitPrefab() const { return _hitPopupCriticalHitPrefab; }

    /// Templates of what lies on the ground.
    toolkit::CircleShape* PlayerRangePrefab() const { return _playerRangePrefab; }
    PlayerCursor* PlayerCursorPrefab() const { return _playerCursorPrefab; }
    AttackCursor* AttackCursorPrefab() const { return _attackCursorPrefab; }
    // Each of the five shapes has one template for aiming and one for danger, both of the same
    // type. The compiler will not notice if the two are mixed up.
    ArrowCursor* ArrowAimCursor() const { return _arrowAimCursor; }
    CircleCursor* CircleAimCursor() const { return _circleAimCursor; }
    ConeCursor* ConeAimCursor() const { return _coneAimCursor; }
    RectangleCursor* RectangleAimCursor() const { return _rectangleAimCursor; }
    RingCursor* RingAimCursor() const { return _ringAimCursor; }
    ArrowCursor* ArrowDangerCursor() const { return _arrowDangerCursor; }
    CircleCursor* CircleDangerCursor() const { return _circleDangerCursor; }
    ConeCursor* ConeDangerCursor() const { return _coneDangerCursor; }
    RectangleCursor* RectangleDangerCursor() const { return _rectangleDangerCursor; }
    RingCursor* RingDangerCursor() const { return _ringDangerCursor; }

private:
    // Needs the fields below to be filled already, as it reads the popup templates.
    void OnAwake() override;

    // Each reference is filled under the name that Describe gives it. A new field needs a line
    // there too, or it stays empty.
    engine::Ref<engine::Node> _worldspaceTransform;
    engine::Ref<engine::Animator> _hudAnimator;
    engine::Ref<UIPlayerInfo> _playerInfo;
    engine::Ref<UIGameStart> _gameStart;
    engine::Ref<UIGameBonusScreen> _bonusScreen;
    engine::Ref<UIBlurPopup> _spinner;
    engine::Ref<UIErrorPopup> _errorPopup;
    engine::Ref<UIPauseScreen> _pauseScreen;
    engine::Ref<UIEndScreen> _endScreen;
    engine::Ref<engine::CanvasGroup> _roomTransition;
    engine::Ref<UIPlayerInput> _playerInput;
    engine::Ref<UIScreenBorder> _screenBorder;
    engine::Ref<UIScreenIndicators> _screenIndicators;
    engine::Ref<engine::Node> _bossHUD;

    // Templates for what floats over characters. The getters return these themselves, so a change
    // made through such a pointer changes the template and not one copy.
    engine::Ref<UIThreatMeter> _threatMeterPrefab;
    engine::Ref<UIHealthBar> _healthBarPlayerPrefab;
    engine::Ref<UIHealthBar> _healthBarAllySpecialPrefab;
    engine::Ref<UIHealthBar> _healthBarEnemySpecialPrefab;
    engine::Ref<UIHealthBar> _healthBarEnemyBossPrefab;
    engine::Ref<UIHitPopup> _hitPopupPrefab;
    engine::Ref<UIHitPopup> _hitPopupBluePrefab;
    engine::Ref<UIHitPopup> _hitPopupGreenPrefab;
    engine::Ref<UIHitPopup> _hitPopupRedPrefab;
    engine::Ref<UIHitPopup> _hitPopupCriticalHitPrefab;

    // Templates for what lies on the ground: the player's range and cursor, the attack cursor,
    // then the aim and danger shapes.
    engine::Ref<toolkit::CircleShape> _playerRangePrefab;
    engine::Ref<PlayerCursor> _playerCursorPrefab;
    engine::Ref<AttackCursor> _attackCursorPrefab;
    engine::Ref<ArrowCursor> _arrowAimCursor;
    engine::Ref<CircleCursor> _circleAimCursor;
    engine::Ref<ConeCursor> _coneAimCursor;
    engine::Ref<RectangleCursor> _rectangleAimCursor;
    engine::Ref<RingCursor> _ringAimCursor;
    engine::Ref<ArrowCursor> _arrowDangerCursor;
    engine::Ref<CircleCursor> _circleDangerCursor;
    engine::Ref<ConeCursor> _coneDangerCursor;
    engine::Ref<RectangleCursor> _rectangleDangerCursor;
    engine::Ref<RingCursor> _ringDangerCursor;

    // The scale that a resume restores, written only when a pause begins. It starts at 1, so
    // resuming before any pause was saved gives normal speed.
    float _originalTimeScale = 1;
};

}  // namespace game
