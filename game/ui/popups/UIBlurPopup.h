#pragma once

#include "toolkit/ui/UIPopup.h"

namespace game {

/// A popup that blurs and tints what lies behind it, from when it starts to show until it starts to hide.
class UIBlurPopup : public toolkit::UIPopup {
public:
    static void Describe(engine::Type<UIBlurPopup>& type);

protected:
    /// An override calls these first.
    void OnShowing() override;
    void OnHiding() override;

private:
    bool _blurBackground = false;
    float _blurIntensity = 0.05f;
    engine::Color _blurColor{0, 0, 0, 1 / 255.f};
};

}  // namespace game
