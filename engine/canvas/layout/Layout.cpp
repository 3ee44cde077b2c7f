/*
 * Walks the node tree twice, for widths and then for heights, and settles each node before its
 * children. Update starts such a walk at every enabled root canvas, after fitting it to the
 * screen; Rebuild starts one at any node. Fitters ask PreferredSize how much the components on
 * their node want.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/SizeFitter.h"

namespace engine {

namespace {

void LayOut(const Node& node, Rect area, int axis) {
    RectTransform* rect = nullptr;
    SizeFitter* fitter = nullptr;
    AspectRatioFitter* aspect = nullptr;
    LayoutGroup* group = nullptr;
    for (Component* component : node.Components()) {
        // The rectangle counts whether enabled or not; fitters and groups must be enabled, and the
        // first of each kind wins.
        if (!rect && (rect = As<RectTransform>(component))) continue;
        if (!component->IsEnabled()) continue;
        if (!fitter) fitter = As<SizeFitter>(component);
        if (!aspect) aspect = As<AspectRatioFitter>(component);
        if (!group) group = As<LayoutGroup>(component);
    }

    // The order matters: the ratio is applied to the fitted size, the rectangle is refreshed with
    // the result, and only then can the group divide it among the children.
    if (fitter && fitter->Fits(axis)) fitter->Transform().SetSize(axis, fitter->FittedSize(axis));
    if (aspect) aspect->Fit();
    if (rect) area = rect->RefreshWithin(area);
    if (group) group->Arrange(axis);
    // A node without a rectangle hands its parent's area on unchanged.
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) LayOut(*child, area, axis);
    }
}

}  // namespace

void Layout::Rebuild(Node& node) {
    const RectTransform* parent = node.Parent() ? node.Parent()->GetComponentInParent<RectTransform>() : nullptr;
    // All widths first, since the height of a text or a grid depends on its width.
    for (const int axis : {0, 1}) LayOut(node, parent ? parent->LocalRect() : Rect(), axis);
}

float Layout::PreferredSize(const Node& node, int axis) {
    float size = 0;
    // By index, since a component may add the rectangle that it lacks.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
        Component* component = node.Components()[i];
        const auto* content = As<IContentSize>(component);
        if (content && component->IsEnabled()) size = std::max(size, content->PreferredSize(axis));
    }
    return size;
}

void Layout::Update() {
    for (Canvas* canvas : Canvas::Enabled()) {
        if (!canvas->IsRoot()) continue;
        canvas->Guard("layout", [&] {
            canvas->FitToScreen();
            Rebuild(canvas->GetNode());
        });
    }
}

}  // namespace engine
