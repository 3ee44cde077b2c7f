#pragma once

#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Label;
}

namespace meta {

/// Covers the screen while a scene loads.
class MetaLoadingScreen : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<MetaLoadingScreen>& type);

private:
    void OnShown() override;
    void OnHidden() override { _dots.Stop(); }
    engine::Routine CountDots();

    engine::Ref<engine::Label> _text;
    engine::RoutineHandle _dots;
};

}  // namespace meta
