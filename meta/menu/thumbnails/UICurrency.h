/*
 * Adapts a currency display to the drop thumbnail interface: SetAmount stores the number and
 * redraws it, while the two setup calls switch between a bare look and a framed one.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/run/drops/IDropItemThumbnail.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace meta {

/// The thumbnail of an amount of gold, gems, energy or experience.
class UICurrency : public engine::Component, public game::IDropItemThumbnail {
public:
    static void Describe(engine::Type<UICurrency>& type);

    const std::string& Id() const { return _id; }
    engine::Button& Button() const { return *_button; }
    int Amount() const { return _amount; }
    void SetAmount(int amount);
    void Refresh();

    engine::Node& ThumbnailNode() const override { return GetNode(); }
    void SetupAsDrop() override;
    void SetupAsReward() override { SetFramed(true); }

private:
    // The frame, background and amount label follow this one flag, so a drop shows no number.
    void SetFramed(bool framed);

    std::string _id;
    engine::Ref<engine::Label> _amountText;
    engine::Ref<engine::Node> _background, _frame;
    engine::Ref<engine::Button> _button;
    int _amount = 0;
};

}  // namespace meta
