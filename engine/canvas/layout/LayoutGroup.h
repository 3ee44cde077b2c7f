#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/ContentSize.h"

namespace engine {

/// Places its active children every frame, for as long as it is enabled.
class LayoutGroup : public RectComponent, public IContentSize {
public:
    static void Describe(Type<LayoutGroup>& type);

    virtual void Arrange(int axis) = 0;

protected:
    /// Null for a child that takes no part.
    static RectTransform* Member(const Node& child);

    Margins _padding;
    /// Where the children gather when there is room to spare.
    Anchor _align = Anchor::Center;
};

/// Tells the group above how to treat this node.
class LayoutElement final : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool Ignore = false;
    /// Its share of the spare room, against other children that stretch.
    float Weight = 1;
};

}  // namespace engine
