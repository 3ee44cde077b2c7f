/*
 * Answers questions about nodes and their components and lays out rectangles, keeping nothing
 * between calls.
 */
#include "toolkit/extensions/Nodes.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"

namespace toolkit {

using namespace engine;

std::optional<std::string> TransformExtender::GetRelativePath(const Node& node, const Node* from) {
    if (!from) return node.Path();
    if (!node.IsChildOf(*from)) return {};
    // Both paths start at the top, so "A/B/C" seen from "A/B" loses three characters and the
    // separator, leaving "C".
    return &node == from ? "" : node.Path().substr(from->Path().size() + 1);
}

void RectTransformExtender::FitToParent(RectTransform& rectTransform) {
    rectTransform.SetAnchors(Vec2(0), Vec2(1));
    rectTransform.SetOffsets(Vec2(0), Vec2(0));
    rectTransform.GetNode().SetLocalScale({1, 1, 0});
}

float AnimatorExtender::GetNextStateLength(Animator& animator, int layerIndex) {
    return animator.CurrentState(layerIndex).Length;
}

}  // namespace toolkit
