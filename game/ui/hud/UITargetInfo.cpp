/*
 * Waits for the player to register, then takes over whatever character the player attacks.
 * SetTarget moves the hit subscription from the old target to the new one. Hits set the bars and
 * start timers, and OnAfterFrame runs those timers down and lets go of a target that died or went
 * out of sight. PostHit comes when the target's values have already changed, so the values from
 * before the hit are kept here.
 */
#include "game/ui/hud/UITargetInfo.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/HealthRatio.h"
#include "game/run/Game.h"
#include "game/ui/hud/CharacterTitle.h"
#include "toolkit/ui/UILayoutUpdater.h"

namespace game {

using namespace engine;

namespace {

constexpr float DrainSmoothTime = 0.15f;
// Smoothing slows down as it nears its goal, so the drain counts as finished within this share of
// full health.
constexpr float DrainTolerance = 0.001f;

/// One frame of a bar's way from white back to its colour.
void StepFlash(Slider& bar, Color color, float& timeLeft, float duration) {
    if (timeLeft <= 0) return;
    // Computed before the time is taken off, so the first frame is fully white. With half the time
    // left the colour is midway.
    const Color flashed = Lerp(Color::White, color, SmoothStep(0, 1, 1 - timeLeft / duration));
    timeLeft -= Time::Delta();
    // The last step sets the exact colour, whatever the length of the frame.
    bar.FillGraphic()->SetColor(timeLeft > 0 ? flashed : color);
}

}  // namespace

void UITargetInfo::Describe(Type<UITargetInfo>& type) {
    type.Field("_enemyName", &UITargetInfo::_enemyName).Required();
    type.Field("_healthSlider", &UITargetInfo::_healthSlider).Required();
    type.Field("_healthFadeSlider", &UITargetInfo::_healthFadeSlider).Required();
    type.Field("_panelObject", &UITargetInfo::_panelObject).Required();
    type.Field("_layoutUpdater", &UITargetInfo::_layoutUpdater).Required();
    type.Field("_healthBarColor", &UITargetInfo::_healthBarColor);
    type.Field("_barrierBarColor", &UITargetInfo::_barrierBarColor);
}

void UITargetInfo::Validate(Reader& reader) const {
    for (const Slider* bar : {_healthSlider, _healthFadeSlider}) {
        if (bar && !bar->FillGraphic()) reader.Error("both sliders need a fill with an image");
    }
}

void UITargetInfo::OnCreate() {
    _game = Game::Instance();
    _healthFadeSliderInitialColor = _healthFadeSlider->FillGraphic()->Color();
    _game->CharacterRegistered.Add(this, &UITargetInfo::GameCharacterRegistered);
    // The player may have registered already, so the first look does not wait for an event.
    GameCharacterRegistered();
}

void UITargetInfo::OnDestroy() {
    if (_game) _game->CharacterRegistered.RemoveAll(this);
    if (_playerCharacter) _playerCharacter->StateChanged.RemoveAll(this);
    if (_targetCharacter) _targetCharacter->PostHit.RemoveAll(this);
}

// Runs for each registration until the player is found, and then stops listening.
void UITargetInfo::GameCharacterRegistered() {
    _playerCharacter = _game->PlayerCharacter();
    if (!_playerCharacter) return;
    _playerCharacter->StateChanged.Add(this, &UITargetInfo::PlayerCharacterStateChanged);
    _game->CharacterRegistered.RemoveAll(this);
}

void UITargetInfo::PlayerCharacterStateChanged() {
    // The end of an attack does not clear the target.
    if (GameCharacter* attacked = _playerCharacter->AttackCharacter()) SetTarget(attacked);
}

const std::string& UITargetInfo::EnemyName() const {
    return _enemyName->Text();
}

void UITargetInfo::SetEnemyName(std::string_view name) {
    _enemyName->SetText(name);
}

float UITargetInfo::SliderPercent() const {
    return _targetCharacter ? HealthRatio(*_targetCharacter) : 0;
}

void UITargetInfo::SetTarget(GameCharacter* targetCharacter) {
    // Compared as handles, so that a target that was destroyed differs from none.
    if (_targetCharacter == Ref<GameCharacter>(targetCharacter)) return;
    // Wipes what the old target's last hit left behind, or the new target would inherit its drain
    // and flash.
    _isTakingDamage = false;
    _flashTimeLeft = _barrierFlashTimeLeft = 0;
    _healthFadeSlider->GetNode().SetActive(false);
    _healthFadeSlider->FillGraphic()->SetColor(_healthFadeSliderInitialColor);
    if (_targetCharacter) _targetCharacter->PostHit.RemoveAll(this);

    _targetCharacter = targetCharacter;
    if (targetCharacter) {
        targetCharacter->PostHit.Add(this, &UITargetInfo::TargetPostHit);
        SetEnemyName(CharacterTitle(*targetCharacter));
        _healthSlider->SetValue(SliderPercent());
        _latestTargetHP = targetCharacter->HP();
        ShowBarrier();
    }
    _panelObject->SetActive(targetCharacter != nullptr);
    _layoutUpdater->SetEnabled(true);
}

void UITargetInfo::ShowBarrier() {
    _previousTargetCharacterBP = _targetCharacter->BP();
    _healthSliderColor = _previousTargetCharacterBP > 0 ? _barrierBarColor : _healthBarColor;
    _healthSlider->FillGraphic()->SetColor(_healthSliderColor);
}

void UITargetInfo::TargetPostHit(GameCharacter& sender, const HitResult&, Vec3, GameCharacter* source) {
    // If the stored value was 80 of a maximum of 100 and the hit left 50, the fade bar starts at
    // 0.8 and later drains towards the present health.
    const int previousHP = std::exchange(_latestTargetHP, sender.HP());
    _healthSlider->SetValue(SliderPercent());

    const bool hadBarrier = _previousTargetCharacterBP > 0;
    // The order matters: with a barrier the exchange is skipped, so such a hit starts no drain.
    // Further hits during a drain leave the fade bar and its wait as they are.
    if (!hadBarrier && !std::exchange(_isTakingDamage, true)) {
        _waitDamageTimeLeft = WaitDamageDuration;
        _healthFadeSlider->SetValue(static_cast<float>(previousHP) / static_cast<float>(sender.Stats().ActualMaxHP()));
        _healthFadeSlider->GetNode().SetActive(true);
    }
    // Only the player's own hits flash. The state before the hit decides which bar does, so the
    // hit that breaks a barrier still flashes the health bar.
    if (source && _playerCharacter == source) {
        hadBarrier ? _barrierFlashTimeLeft = BarrierFlashDuration : _flashTimeLeft = FlashDuration;
    }
    // A flash under way ends in the new colour, since StepFlash is given the current one each
    // frame.
    if (sender.BP() != _previousTargetCharacterBP) ShowBarrier();
}

void UITargetInfo::OnAfterFrame() {
    if (!_playerCharacter) return;
    const GameCharacter* target = _targetCharacter;
    if (!_playerCharacter->IsAlive() || !target || !target->IsAlive() || !target->IsSeenByPlayer()) {
        return SetTarget(nullptr);
    }
    // Only a rise is picked up here. A fall is left to TargetPostHit, which needs the value from
    // before the hit.
    if (target->BP() > _previousTargetCharacterBP) ShowBarrier();
    // Follows changes that came without a hit, so that the next fade bar starts from the right
    // place.
    _latestTargetHP = target->HP();
    StepFlash(*_healthFadeSlider, _healthFadeSliderInitialColor, _flashTimeLeft, FlashDuration);
    StepFlash(*_healthSlider, _healthSliderColor, _barrierFlashTimeLeft, BarrierFlashDuration);
    if (_isTakingDamage) Drain();
}

// Waits first, then closes in on the present health, then hides the bar. If health has risen above
// the shown value, the difference is negative and the drain ends at once.
void UITargetInfo::Drain() {
    const float shown = _healthFadeSlider->Value();
    if (_waitDamageTimeLeft > 0) {
        _waitDamageTimeLeft -= Time::Delta();
    } else if (shown - SliderPercent() > DrainTolerance) {
        _healthFadeSlider->SetValue(
            SmoothDamp(shown, SliderPercent(), _dampVelocity, DrainSmoothTime, Infinity, Time::Delta()));
    } else {
        _isTakingDamage = false;
        _healthFadeSlider->GetNode().SetActive(false);
    }
}

}  // namespace game
