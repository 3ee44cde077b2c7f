#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference on either axis.
    Expand,
};

/// Scales a root canvas so that a layout made for one resolution fits every screen.
class CanvasScaler final : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode MatchMode() const { return _matchMode; }
    /// 0 keeps the reference's width, 1 its height.
    float Match() const { return _match; }
    void SetMatch(float match);

    float ScaleFor(Vec2 screenSize) const;

private:
    void Refit();

    Vec2 _referenceResolution{1080, 1920};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0;
};

}  // namespace engine
