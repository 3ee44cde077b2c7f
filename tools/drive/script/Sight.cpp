/*
 * Judges from the live node tree what is in view and what a tap would hit. Searches by name and by
 * text both filter through IsShown, and IsShown and IsTappable both rely on PointOf, so they agree
 * on one pixel per node, its middle. No state is kept between calls, so an answer holds only until
 * the scene changes.
 */
#include "tools/drive/script/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/pointer/Pointers.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace drive::Sight {

namespace {

constexpr float FaintestAlpha = 0.05f;

Vec3 MiddleOf(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    return rect ? rect->WorldCenter() : node.Position();
}

bool HasName(const Node& node, std::string_view pattern) {
    // "Row*" takes "Row" itself as well as "Row12"; a star elsewhere than at the end is an
    // ordinary character.
    return pattern.ends_with('*') ? node.Name().starts_with(pattern.substr(0, pattern.size() - 1))
                                  : node.Name() == pattern;
}

void Collect(Node& node, std::string_view path, std::vector<Node*>& found) {
    if (!node.IsActiveSelf()) return;
    const std::size_t slash = path.find('/');
    // For "Shop/Buy", a node named Shop passes only "Buy" on to its children, while other nodes
    // pass the path on unchanged. The last name is never removed, so matches nested in a match are
    // found too.
    if (HasName(node, path.substr(0, slash))) {
        if (slash != path.npos) {
            path.remove_prefix(slash + 1);
        } else if (IsShown(node)) {
            found.push_back(&node);
        }
    }
    for (Node* child : node.Children()) Collect(*child, path, found);
}

/// Empty for a label that is not shown.
std::string ShownText(const Label& label) {
    if (!label.IsEnabled() || label.Alpha() < FaintestAlpha || !IsShown(label.GetNode())) return {};
    std::string text = label.PlainText();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

bool IsShown(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    // Outside a canvas, being active is enough: no camera is asked whether the node is in view.
    if (!node.GetComponentInParent<Canvas>()) return true;
    float alpha = 1;
    // Alphas multiply on the way up: groups of 0.2 and 0.2 give 0.04, which is below the limit,
    // though each alone would pass.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* canvas = above->GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return false;
        if (const auto* group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->Alpha();
        const auto* clip = above->GetComponent<RectClip>();
        // Only the middle counts, so a row that is clipped past its half is hidden.
        if (clip && clip->IsEnabled() && !clip->Area().Contains(above->InverseTransformPoint(MiddleOf(node))))
            return false;
    }
    return alpha >= FaintestAlpha && Rect::FromMinMax({}, Screen::Size()).Contains(PointOf(node));
}

bool IsTappable(const Node& node) {
    const Node* hit = Pointers::HitTest(PointOf(node));
    if (!hit) return false;
    const auto* control = node.GetComponentInParent<Control>();
    // The hit may be a label or picture inside a button, so both sides are compared by their
    // nearest control.
    return control ? hit->GetComponentInParent<Control>() == control && control->CanBeUsed()
                   : hit->IsChildOf(node) || node.IsChildOf(*hit);
}

Vec2 PointOf(const Node& node) {
    const auto* canvas = node.GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->EventCamera() : Camera::Main();
    // Without a camera, the world position already serves as pixels.
    return camera ? camera->WorldToScreenPoint(MiddleOf(node)) : MiddleOf(node);
}

std::vector<Node*> FindNodes(std::string_view path) {
    std::vector<Node*> found;
    for (Node* root : Scenes::ActiveRoots()) Collect(*root, path, found);
    return found;
}

std::vector<Node*> FindTexts(std::string_view part) {
    std::vector<Node*> exact, partial;
    for (const Label* label : Scenes::FindComponents<Label>()) {
        const std::string text = ShownText(*label);
        if (!text.empty() && text.find(part) != text.npos)
            (text == part ? exact : partial).push_back(&label->GetNode());
    }
    exact.insert(exact.end(), partial.begin(), partial.end());
    return exact;
}

std::string Describe() {
    std::string lines;
    for (const Control* control : Scenes::FindComponents<Control>()) {
        const Node& node = control->GetNode();
        if (!IsShown(node)) continue;
        lines += fmt::format("  {} {}\n",
                             !control->CanBeUsed() ? "locked  "
                             : IsTappable(node)    ? "tappable"
                                                   : "covered ",
                             node.Path());
    }
    for (const Label* label : Scenes::FindComponents<Label>()) {
        if (const std::string text = ShownText(*label); !text.empty())
            lines += fmt::format("  text     \"{}\"\n", text);
    }
    return lines;
}

}  // namespace drive::Sight
