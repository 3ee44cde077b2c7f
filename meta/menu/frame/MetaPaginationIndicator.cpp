/*
 * Each move runs from the previous target to the new one, and the frame step places the node
 * between them by the curve. Both ends are read anew every frame.
 */
#include "meta/menu/frame/MetaPaginationIndicator.h"

namespace meta {

using namespace engine;

void MetaPaginationIndicator::Describe(Type<MetaPaginationIndicator>& type) {
    type.Field("_animation", &MetaPaginationIndicator::_animation);
    type.Method("MoveTo", &MetaPaginationIndicator::MoveTo);
}

void MetaPaginationIndicator::MoveTo(Node* target) {
    if (!target) return;
    _start = _target ? _target.Get() : target;
    _target = target;
    // Caught in mid-move, it goes on from the same point of the curve.
    const float way = glm::distance(_start->Position(), target->Position());
    // Sent back to 0 when it is at 100 on the way to 300, it has 200 of 300 behind it, so two
    // thirds of the time count as spent. With both ends in one place the time is set to its end,
    // which also avoids a division by zero.
    _timer = AnimationDuration() * (way > 0 ? glm::distance(_start->Position(), GetNode().Position()) / way : 1);
}

void MetaPaginationIndicator::OnFrame() {
    if (!_start || !_target) return;
    _timer = std::clamp(_timer + Time::Delta(), 0.f, AnimationDuration());
    GetNode().SetPosition(LerpUnclamped(_start->Position(), _target->Position(), _animation.Evaluate(_timer)));
}

}  // namespace meta
