/*
 * Prepares the run's interface when it awakes, then switches the time pause and the HUD. Neither
 * state has a flag here: the pause is read from the time scale and the HUD from its animator, so
 * both getters also see changes made elsewhere. The only thing remembered is the time scale to
 * return to after a pause.
 */
#include "game/ui/GameUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/run/GameCamera.h"
#include "game/ui/cursors/ArrowCursor.h"
#include "game/ui/cursors/AttackCursor.h"
#include "game/ui/cursors/CircleCursor.h"
#include "game/ui/cursors/ConeCursor.h"
#include "game/ui/cursors/PlayerCursor.h"
#include "game/ui/cursors/RectangleCursor.h"
#include "game/ui/cursors/RingCursor.h"
#include "game/ui/hud/UIHealthBar.h"
#include "game/ui/hud/UIHitPopup.h"
#include "game/ui/hud/UIPlayerInfo.h"
#include "game/ui/hud/UIScreenBorder.h"
#include "game/ui/hud/UIScreenIndicators.h"
#include "game/ui/hud/UIThreatMeter.h"
#include "game/ui/popups/UIErrorPopup.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "game/ui/screens/UIEndScreen.h"
#include "game/ui/screens/UIPauseScreen.h"
#include "game/ui/touch/UIPlayerInput.h"
#include "game/ui/widgets/UIGameStart.h"
#include "toolkit/pool/Pool.h"
#include "toolkit/shapes/CircleShape.h"

namespace game {

using namespace engine;

namespace {

/// Below this scale, time counts as standing still.
constexpr float PausedTimeScale = 0.001f;
/// A screen wider than this lays the interface out at `WideReferenceResolution`.
constexpr float WideAspect = 0.75f;
// Its own aspect is 750 / 1000 = 0.75, the same as the limit above which it is used.
constexpr Vec2 WideReferenceResolution{750, 1000};
// Plain and critical hit numbers get this many copies each, the blue, green and red ones the
// smaller number.
constexpr int CommonPopupCount = 50;
constexpr int RarePopupCount = 10;

}  // namespace

void GameUI::Describe(Type<GameUI>& type) {
    type.Field("_worldspaceTransform", &GameUI::_worldspaceTransform).Required();
    type.Field("_hudAnimator", &GameUI::_hudAnimator).Required();
    type.Field("_playerInfo", &GameUI::_playerInfo).Required();
    // The one field that may be left out, so GameStart() can answer null even in a complete scene.
    type.Field("_gameStart", &GameUI::_gameStart);
    type.Field("_bonusScreen", &GameUI::_bonusScreen).Required();
    type.Field("_spinner", &GameUI::_spinner).Required();
    type.Field("_errorPopup", &GameUI::_errorPopup).Required();
    type.Field("_pauseScreen", &GameUI::_pauseScreen).Required();
    type.Field("_endScreen", &GameUI::_endScreen).Required();
    type.Field("_screenBorder", &GameUI::_screenBorder).Required();
    type.Field("_screenIndicators", &GameUI::_screenIndicators).Required();
    type.Field("_roomTransition", &GameUI::_roomTransition).Required();
    type.Field("_playerInput", &GameUI::_playerInput).Required();
    type.Field("_bossHUD", &GameUI::_bossHUD).Required();
    type.Field("_threatMeterPrefab", &GameUI::_threatMeterPrefab).Required();
    type.Field("_healthBarPlayerPrefab", &GameUI::_healthBarPlayerPrefab).Required();
    type.Field("_healthBarAllySpecialPrefab", &GameUI::_healthBarAllySpecialPrefab).Required();
    type.Field("_healthBarEnemySpecialPrefab", &GameUI::_healthBarEnemySpecialPrefab).Required();
    type.Field("_healthBarEnemyBossPrefab", &GameUI::_healthBarEnemyBossPrefab).Required();
    type.Field("_hitPopupPrefab", &GameUI::_hitPopupPrefab).Required();
    type.Field("_hitPopupBluePrefab", &GameUI::_hitPopupBluePrefab).Required();
    type.Field("_hitPopupGreenPrefab", &GameUI::_hitPopupGreenPrefab).Required();
    type.Field("_hitPopupRedPrefab", &GameUI::_hitPopupRedPrefab).Required();
    type.Field("_hitPopupCriticalHitPrefab", &GameUI::_hitPopupCriticalHitPrefab).Required();
    type.Field("_playerRangePrefab", &GameUI::_playerRangePrefab).Required();
    type.Field("_playerCursorPrefab", &GameUI::_playerCursorPrefab).Required();
    type.Field("_attackCursorPrefab", &GameUI::_attackCursorPrefab).Required();
    type.Field("_arrowAimCursor", &GameUI::_arrowAimCursor).Required();
    type.Field("_circleAimCursor", &GameUI::_circleAimCursor).Required();
    type.Field("_coneAimCursor", &GameUI::_coneAimCursor).Required();
    type.Field("_rectangleAimCursor", &GameUI::_rectangleAimCursor).Required();
    type.Field("_ringAimCursor", &GameUI::_ringAimCursor).Required();
    type.Field("_arrowDangerCursor", &GameUI::_arrowDangerCursor).Required();
    type.Field("_circleDangerCursor", &GameUI::_circleDangerCursor).Required();
    type.Field("_coneDangerCursor", &GameUI::_coneDangerCursor).Required();
    type.Field("_rectangleDangerCursor", &GameUI::_rectangleDangerCursor).Required();
    type.Field("_ringDangerCursor", &GameUI::_ringDangerCursor).Required();
}

void GameUI::OnAwake() {
    // Looked at only here, so a screen that changes its shape later keeps its layout. An aspect of
    // exactly 0.75 keeps the scaler's own resolution, while 800 by 1000, at 0.8, counts as wide.
    if (GameCamera::Instance().MainCamera().Aspect() > WideAspect) {
        GetComponentInChildren<CanvasScaler>()->SetReferenceResolution(WideReferenceResolution);
    }

    // The stacking belongs to the popup class and not to this object, so a new interface has to
    // start it afresh.
    UIHitPopup::ResetStacking();
    toolkit::Pool& pool = toolkit::Pool::Instance();
    // Filling the pool now spares the first hits of a fight the cost of making their numbers.
    pool.Preload(*_hitPopupPrefab, CommonPopupCount);
    pool.Preload(*_hitPopupBluePrefab, RarePopupCount);
    pool.Preload(*_hitPopupGreenPrefab, RarePopupCount);
    pool.Preload(*_hitPopupRedPrefab, RarePopupCount);
    pool.Preload(*_hitPopupCriticalHitPrefab, CommonPopupCount);
}

bool GameUI::IsTimePaused() const {
    // A limit instead of a test for 0 lets slow motion at 0.1 count as running and a scale of
    // 0.0005 as paused.
    return Time::Scale() < PausedTimeScale;
}

void GameUI::SetIsTimePaused(bool paused) {
    // A second pause must not get past this line: it would save 0 as the scale to return to, and
    // resuming would leave time stopped.
    if (paused == IsTimePaused()) return;
    // Saved before the scale is set to 0, so a pause during slow motion at 0.5 resumes at 0.5. If
    // time was stopped elsewhere, nothing was saved, and resuming goes back to the last saved
    // scale, or to 1.
    if (paused) _originalTimeScale = Time::Scale();
    Time::SetScale(paused ? 0 : _originalTimeScale);
    _playerInput->GetNode().SetActive(!paused);
}

bool GameUI::HUDIsDisplayed() const {
    // Tells what was last asked of the animator, which may still be playing the change.
    return _hudAnimator->GetBool(AnimatorHash::IsDisplayed);
}

void GameUI::SetHUDIsDisplayed(bool displayed) {
    _hudAnimator->SetBool(AnimatorHash::IsDisplayed, displayed);
}

}  // namespace game
