/*
 * Rebuilds list rows from a template, clears children, lays input blockers and stretches
 * rectangles over the root canvas. For a rebuild, a temporary carrier on the template holds
 * references to its parts; each copy brings its own carrier, whose objects go to the fill
 * callback. Blockers and the stretch share one canvas lookup, which throws for a component outside
 * any canvas.
 */
#include "toolkit/ui/UIUtils.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/pointer/CanvasRaycaster.h"

using namespace engine;

namespace toolkit::UIUtils {

namespace {

Canvas& RootCanvasOf(const Component& component) {
    Canvas* canvas = component.GetComponentInParent<Canvas>();
    if (!canvas) throw std::logic_error(component.GetNode().Path() + " lies in no canvas");
    return canvas->RootCanvas();
}

}  // namespace

void UIUtilsItem::Describe(Type<UIUtilsItem>& type) {
    type.Field("Objects", &UIUtilsItem::Objects);
}

void detail::RefreshRows(Node& row, int count, const std::function<void(const References&, int)>& fill,
                         bool destroyInstancesOnly, References references) {
    Node* container = row.Parent();
    if (!container) throw std::logic_error("The template row " + row.Name() + " has no container");
    for (Node* child : container->Children() | std::views::reverse) {
        // The carrier component doubles as the mark that tells generated rows from those placed by
        // hand.
        if (child != &row && (!destroyInstancesOnly || child->GetComponent<UIUtilsItem>())) child->Destroy();
    }

    // Copies of an inactive template start inactive, so none wakes before it has been filled.
    row.SetActive(false);
    auto& carrier = row.AddComponent<UIUtilsItem>();
    carrier.Objects = std::move(references);
    std::vector<UIUtilsItem*> copies;
    for (int index = 0; index < count; ++index) {
        copies.push_back(&Instantiate(carrier, {.Parent = container}));
        // Names count from 1 and fill from 0: the copy named "Row 1" gets index 0.
        copies.back()->GetNode().SetName(fmt::format("{} {}", row.Name(), index + 1));
    }
    // At once, or a second refresh in this frame would copy two of them.
    carrier.DestroyNow();

    // A separate loop, so that the caller's code runs only once all copies exist and the template
    // has lost its carrier.
    for (int index = 0; index < count; ++index) {
        fill(copies[index]->Objects, index);
        copies[index]->GetNode().SetActive(true);
    }
}

void DestroyChildren(Node& parent) {
    // Copied, since destroying a child at once changes the parent's own list during the loop.
    const std::vector<Node*> children = parent.Children();
    for (Node* child : children | std::views::reverse) child->DestroyNow();
}

Node& CreateBlocker(const Component& target) {
    Node& blocker = Node::Create("Blocker", &RootCanvasOf(target).GetNode());
    blocker.AddComponent<RectTransform>().Stretch();
    auto& canvas = blocker.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(Canvas::TopOrder);
    blocker.AddComponent<Image>().SetColor(Color::Clear);
    blocker.AddComponent<CanvasRaycaster>();
    return blocker;
}

Node& CreateBlocker(const Component& target, Button*& button) {
    Node& blocker = CreateBlocker(target);
    button = &blocker.AddComponent<Button>();
    button->Clicked.Add(&blocker, &Node::Destroy);
    return blocker;
}

void StretchOverRootCanvas(RectTransform& rect) {
    // Offsets are measured in the parent's space, so the rectangle's own scale, which a clip may be driving, plays no
    // part.
    const RectTransform* parent = rect.ParentRect();
    if (!parent) return;
    const std::array<Vec3, 4> corners = RootCanvasOf(rect).Transform().WorldCorners();
    const Vec2 low = parent->GetNode().InverseTransformPoint(corners[0]),
               high = parent->GetNode().InverseTransformPoint(corners[2]);
    // Corners at (-400, -300) and (400, 300) in the parent's space give a start of -400 and size
    // of 800 across, then -300 and 600 upward.
    for (const int axis : {0, 1}) rect.SetSpan(axis, low[axis], high[axis] - low[axis]);
}

}  // namespace toolkit::UIUtils
