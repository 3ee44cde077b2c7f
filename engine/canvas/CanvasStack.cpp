/*
 * Walks the nodes below each added root, parents before children, and records the graphics or
 * touch targets it meets, each with the state gathered on the way down. That state is passed by
 * value, so a branch never affects its siblings. Clips and nudges are stored once and referred to
 * by index, which stays valid while the lists grow. Call Clear, then Add for each root, then
 * Sorted.
 */
#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/pointer/CanvasRaycaster.h"

namespace engine {

void CanvasStack::Clear() {
    _entries.clear();
    Clips.clear();
    Nudges.clear();
}

void CanvasStack::Add(const Canvas& root) {
    Visit(root.GetNode(), {.Root = &root, .Order = root.SortingOrder()});
}

const std::vector<CanvasStack::Entry>& CanvasStack::Sorted() {
    // The sequence is the place in the walk, so entries of equal order keep parents behind
    // children although the sort itself is not stable.
    std::ranges::sort(_entries, {}, [](const Entry& entry) { return std::pair(entry.State.Order, entry.Sequence); });
    return _entries;
}

bool CanvasStack::IsInsideClip(int clip, Vec3 worldPoint) const {
    // Clips form a chain from the innermost outwards, and a point must lie inside each of them.
    // With no clip at all, every point is inside.
    for (; clip != None; clip = Clips[clip].Outer) {
        for (const Vec4& plane : Clips[clip].Planes) {
            if (glm::dot(plane, Vec4(worldPoint, 1)) < 0) return false;
        }
    }
    return true;
}

bool CanvasStack::Inherit(const Node& node, Inherited& state) const {
    for (Component* component : node.Components()) {
        if (const auto* canvas = As<Canvas>(component)) {
            // A disabled canvas ends the walk here, so nested canvases below it vanish too.
            if (!canvas->IsEnabled()) return false;
            if (canvas->OverridesSorting()) state.Order = canvas->SortingOrder();
        } else if (const auto* group = As<CanvasGroup>(component); group && group->IsEnabled()) {
            // Groups multiply: 0.5 inside 0.5 leaves 0.25.
            state.Alpha *= Clamp01(group->Alpha());
            state.IsTouchable = state.IsTouchable && group->IsTouchable();
        } else if (As<CanvasRaycaster>(component)) {
            // The nearest raycaster decides, so a disabled one shuts off touches below it until
            // another turns them on again.
            state.HasRaycaster = component->IsEnabled();
        }
    }
    // Alpha prunes only the drawing, which is why a fully faded group still catches touches.
    return _purpose == Purpose::Drawing ? state.Alpha > 0 : state.IsTouchable;
}

void CanvasStack::Visit(const Node& node, Inherited state) {
    if (!Inherit(node, state)) return;

    const Control* control = _purpose == Purpose::Drawing ? node.GetComponent<Control>() : nullptr;
    if (control) {
        state.IsGrey = state.IsGrey || control->IsGrey();
        if (const float scale = control->PressScale(); scale != 1) {
            const Vec3 center = control->Transform().WorldCenter();
            // Scales about the center, which must stay put. With a center at x = 100 and a scale
            // of 0.94 the shift is 6: 100 goes to 94 + 6 = 100, and 150 to 141 + 6 = 147.
            state.Nudge = AddNudge(Compose(center * (1 - scale), Quat(), Vec3(scale)), state.Nudge);
        }
    }

    for (Component* component : node.Components()) {
        const bool isWanted = _purpose == Purpose::Drawing ? As<Graphic>(component) != nullptr
                                                           : state.HasRaycaster && As<ITouchTarget>(component);
        if (isWanted && component->IsEnabled())
            _entries.push_back({component, state, static_cast<int>(_entries.size())});
    }
    if (node.Children().empty()) return;

    // The node's own entries are already stored with their state, so the sink, like the clip
    // below, reaches only the children. The press scale was set earlier and moves the control's
    // own graphics as well.
    if (control && control->Sink() != 0) {
        // The matrix's second column is the node's up axis at its world scale, so the sink is
        // measured in the node's own units.
        const Vec3 down = Vec3(node.WorldMatrix()[1]) * -control->Sink();
        state.Nudge = AddNudge(Compose(down, Quat(), Vec3(1)), state.Nudge);
    }
    if (const auto* clip = node.GetComponent<RectClip>(); clip && clip->IsEnabled())
        state.Clip = AddClip(*clip, state.Clip);
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) Visit(*child, state);
    }
}

int CanvasStack::AddClip(const RectClip& clip, int outer) {
    const Rect area = clip.Area();
    const Node& node = clip.GetNode();
    const Vec3 low = node.TransformPoint(Vec3(area.Min(), 0)), high = node.TransformPoint(Vec3(area.Max(), 0));
    const Vec3 right(node.WorldMatrix()[0]), up(node.WorldMatrix()[1]);
    // Each plane faces inwards. For an unrotated area from x = 0 to 100, the left plane yields x
    // and the right one 100 - x; both are non-negative only between the edges.
    const auto plane = [](Vec3 inward, Vec3 point) { return Vec4(inward, -Dot(inward, point)); };
    Clips.push_back({{plane(right, low), plane(up, low), plane(-right, high), plane(-up, high)}, outer});
    return static_cast<int>(Clips.size()) - 1;
}

int CanvasStack::AddNudge(const Mat4& nudge, int outer) {
    // The inner nudge applies first, then the outer one. The product is stored, so a reader needs
    // just one matrix.
    Nudges.push_back(outer == None ? nudge : Nudges[outer] * nudge);
    return static_cast<int>(Nudges.size()) - 1;
}

}  // namespace engine
