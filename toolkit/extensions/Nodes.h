#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace toolkit {

namespace ComponentExtender {
/// A copy whose hooks wait until the caller activates it.
template <class T>
T& InstantiateInactive(T& component) {
    return engine::Instantiate(component, {.Inactive = true});
}
template <class T>
T& InstantiateInactive(T& component, engine::Vec3 position, engine::Quat rotation) {
    return engine::Instantiate(component, {.Position = position, .Rotation = rotation, .Inactive = true});
}
}  // namespace ComponentExtender

namespace TransformExtender {
/// The names below `from`, or from the top without it. Nothing when `from` is no ancestor.
std::optional<std::string> GetRelativePath(const engine::Node& node, const engine::Node* from = nullptr);
}  // namespace TransformExtender

namespace RectTransformExtender {
void FitToParent(engine::RectTransform& rectTransform);
}

namespace AnimatorExtender {
/// During a transition, the length of the state that it goes to; otherwise of the current one.
float GetNextStateLength(engine::Animator& animator, int layerIndex = 0);
}  // namespace AnimatorExtender

}  // namespace toolkit
