#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

/// The account's level and experience bar. All instances share one remembered level, which each shows when enabled.
class UIAccountExpLevel : public engine::Component {
public:
    static void Describe(engine::Type<UIAccountExpLevel>& type);

    /// Only remembers the values.
    static void Initialize(int level, float expPercent);

    /// Climbs from the remembered values to these, level by level and on real time. They are remembered at once.
    void Refresh(int level, float expPercent);

private:
    void OnEnable() override;
    void OnDisable() override { _fill.Kill(); }
    void Validate(engine::Reader& reader) const override;

    engine::Routine Climb(int startLevel, int level, float expPercent);
    engine::Tween FillTo(float amount);
    void ShowLevel(int level);

    static inline int _currentLevel = 0;
    static inline float _currentExpPercent = 0;

    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Image> _expImage;
    engine::Ref<engine::Animator> _animator;

    engine::Tween _fill;
};

}  // namespace game
