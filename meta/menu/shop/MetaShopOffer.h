#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"

namespace meta {

/// A card for an offer of any other kind: a picture between two texts, and a click. The shop has none at present.
class MetaShopOffer : public engine::Component {
public:
    static void Describe(engine::Type<MetaShopOffer>& type) {
        type.Field("_topText", &MetaShopOffer::_topText).Required();
        type.Field("_image", &MetaShopOffer::_image).Required();
        type.Field("_bottomText", &MetaShopOffer::_bottomText).Required();
        type.Field("_button", &MetaShopOffer::_button).Required();
    }

    const std::string& TopText() const { return _topText->Text(); }
    void SetTopText(std::string_view text) { _topText->SetText(text); }
    const std::string& BottomText() const { return _bottomText->Text(); }
    void SetBottomText(std::string_view text) { _bottomText->SetText(text); }
    engine::Sprite* Icon() const { return _image->Sprite(); }
    void SetIcon(engine::Sprite* icon) { _image->SetSprite(icon); }

    void SetOnClick(std::function<void()> action) {
        _button->Clicked.Clear();
        _button->Clicked.Add(this, std::move(action));
    }

private:
    engine::Ref<engine::Label> _topText, _bottomText;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
};

}  // namespace meta
