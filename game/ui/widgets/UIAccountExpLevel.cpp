/*
 * Animates an experience bar and its level number towards new values. Refresh stores the values in
 * the shared statics and starts Climb, which awaits one full FillTo for each level gained and ends
 * with a partial one. The running tween is kept in _fill, so that Refresh and OnDisable can kill
 * it.
 */
#include "game/ui/widgets/UIAccountExpLevel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"

namespace game {

using namespace engine;

namespace {

/// Real seconds.
constexpr float FillDuration = 0.5f;
constexpr float LevelTextDelay = 0.2f;
constexpr float SmallestChange = 0.01f;

}  // namespace

void UIAccountExpLevel::Describe(Type<UIAccountExpLevel>& type) {
    type.Field("_levelText", &UIAccountExpLevel::_levelText).Required();
    type.Field("_expImage", &UIAccountExpLevel::_expImage).Required();
    type.Field("_animator", &UIAccountExpLevel::_animator).Required();
}

void UIAccountExpLevel::Validate(Reader& reader) const {
    if (_animator) _animator->Require(reader, {"LevelUp"});
}

void UIAccountExpLevel::Initialize(int level, float expPercent) {
    _currentLevel = level;
    _currentExpPercent = expPercent;
}

void UIAccountExpLevel::OnEnable() {
    ShowLevel(_currentLevel);
    _expImage->SetFillAmount(_currentExpPercent);
}

void UIAccountExpLevel::Refresh(int level, float expPercent) {
    // Read before Initialize overwrites it.
    const int startLevel = _currentLevel;
    Initialize(level, expPercent);
    StopAllRoutines();
    _fill.Kill();
    StartRoutine(Climb(startLevel, level, expPercent));
}

// From level 3 to level 5 at 0.4, the bar fills and empties twice while the text moves to 4 and
// then 5, and at last it fills to 0.4.
Routine UIAccountExpLevel::Climb(int startLevel, int level, float expPercent) {
    for (int next = startLevel + 1; next <= level; ++next) {
        co_await FillTo(1);
        _expImage->SetFillAmount(0);
        _animator->Play("LevelUp", 0);
        co_await RealSeconds(LevelTextDelay);
        ShowLevel(next);
    }
    // Needed when the level is unchanged or lower, as the loop then does not run.
    ShowLevel(level);
    if (std::abs(_expImage->FillAmount() - expPercent) > SmallestChange) FillTo(expPercent);
}

Tween UIAccountExpLevel::FillTo(float amount) {
    const auto set = [this](float value) { _expImage->SetFillAmount(value); };
    // Starts from the bar's present fill, so a Refresh in mid-fill causes no jump.
    return _fill = Tween::FromTo(*this, set, _expImage->FillAmount(), amount, FillDuration).SetRealTime();
}

void UIAccountExpLevel::ShowLevel(int level) {
    _levelText->SetText(std::to_string(level));
}

}  // namespace game
