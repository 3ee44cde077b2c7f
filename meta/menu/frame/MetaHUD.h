#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class Label;
}

namespace meta {

/// The top bar: energy, gold and gems. It follows the account's saves, and while it shows, energy that the clock gives
/// back, which changes no stored value.
class MetaHUD : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<MetaHUD>& type);

    /// The values on display.
    int Energy() const { return _energy.Shown; }
    int Gold() const { return _gold.Shown; }
    int Gem() const { return _gem.Shown; }

private:
    struct Counter {
        std::string (*Format)(int value) = nullptr;
        int Shown = 0;
        /// The account's value at the last refresh.
        int Previous = 0;
        engine::Tween Counting;
    };

    void OnStart() override;
    void OnShowing() override;
    void OnFrame() override;
    void PlayerAccountChanged() { UpdateUI(true); }
    void UpdateUI(bool animate);
    void UpdateEnergy(bool animate);
    void UpdateCounter(Counter& counter, int value, engine::Label& text, engine::Label& changeTemplate, bool animate);
    void ShowChangePopup(int oldValue, int newValue, engine::Label& changeTemplate);

    static std::string FormatEnergy(int energy);
    static std::string FormatAmount(int amount);

    engine::Ref<engine::Label> _energyText, _goldText, _gemText;
    /// Each under a parent with a name of its own. A copy rises to its parent's origin.
    engine::Ref<engine::Label> _energyChangeTemplate, _goldChangeTemplate, _gemChangeTemplate;
    engine::Color _positiveChangeColor{55 / 255.f, 212 / 255.f, 53 / 255.f, 1};
    engine::Color _negativeChangeColor{229 / 255.f, 28 / 255.f, 35 / 255.f, 1};

    Counter _energy{FormatEnergy}, _gold{FormatAmount}, _gem{FormatAmount};
};

}  // namespace meta
