#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Children in one line. Each keeps its own size, or takes that of its fitter; one whose anchors stretch fills the
/// line's breadth, or shares what is left of its length.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing() const { return _spacing; }

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    virtual int MainAxis() const = 0;

private:
    float ScaleOf(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis, const Rect& area);
    void ArrangeAcross(int axis, const Rect& area);

    float _spacing = 0;
    /// A scaled child takes up its scaled size.
    bool _countScale = false;
};

/// From left to right.
class HorizontalLayout final : public LinearLayout {
    int MainAxis() const override { return 0; }
};

/// From top to bottom.
class VerticalLayout final : public LinearLayout {
    int MainAxis() const override { return 1; }
};

}  // namespace engine
