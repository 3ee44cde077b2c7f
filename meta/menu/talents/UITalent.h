#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GraphicShadow;
class Image;
class Label;
class Material;
}  // namespace engine

namespace meta {

class Talent;

/// A talent's cell. One that is not learnt yet shows only its outline.
class UITalent : public engine::Component {
public:
    static constexpr const char* FakePickState = "Talent@FakePick";
    static constexpr const char* PickState = "Talent@Pick";

    static void Describe(engine::Type<UITalent>& type);

    const std::shared_ptr<meta::Talent>& Talent() const { return _talent; }
    void SetTalent(std::shared_ptr<meta::Talent> talent);
    /// Lags behind the talent's level during the draw.
    int LevelDisplayed() const { return _levelDisplayed; }
    void SetLevelDisplayed(int level);
    void SetButtonAction(std::function<void(UITalent&)> action);
    void Copy(const UITalent& other);

private:
    void Validate(engine::Reader& reader) const override;
    void UpdateUI();

    engine::Ref<engine::Label> _nameText, _levelText;
    engine::Ref<engine::Image> _icon, _background;
    engine::Ref<engine::GraphicShadow> _iconShadow;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Material> _spriteColor;

    std::shared_ptr<meta::Talent> _talent;
    int _levelDisplayed = 0;
};

}  // namespace meta
