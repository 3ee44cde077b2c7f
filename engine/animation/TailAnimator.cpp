/*
 * Swings each bone of a chain by a spring that pulls its tip toward where the animated pose would
 * put it. OnCreate gathers the bones and their reach; OnAfterFrame then runs Swing from the root
 * outward, since turning a bone moves those below it. Each link carries its tip, velocity and
 * rotations from frame to frame.
 */
#include "engine/animation/TailAnimator.h"

namespace engine {

namespace {

/// Longer steps would make the springs blow up.
constexpr float MaxStep = 1.f / 30;
constexpr Vec3 LoneBoneReach{0, 0, -0.3f};

}  // namespace

void TailAnimator::Describe(Type<TailAnimator>& type) {
    type.Field("chain", &TailAnimator::_chain);
    type.Field("stiffness", &TailAnimator::_stiffness).Between(1, 900);
    type.Field("damping", &TailAnimator::_damping).AtLeast(0);
    type.Field("maxAngle", &TailAnimator::_maxAngle).AtLeast(0);
    type.Field("weight", &TailAnimator::Weight).Between(0, 1);
    // After whatever turns and lifts the body.
    type.Order(100);
}

void TailAnimator::OnCreate() {
    for (Node* bone = &GetNode(); (bone = bone->FindDescendant(_chain + std::to_string(_links.size() + 1)));) {
        // A bone's reach is known only once the next is found, so the last bone keeps a copy of
        // the one before it.
        const Vec3 reach = _links.empty() ? LoneBoneReach : _links.back().Bone->InverseTransformPoint(bone->Position());
        if (!_links.empty()) _links.back().Reach = reach;
        _links.push_back(
            {.Bone = bone, .Reach = reach, .Animated = bone->LocalRotation(), .Written = bone->LocalRotation()});
    }
}

void TailAnimator::OnAfterFrame() {
    for (Link& link : _links) {
        if (link.Bone) Swing(link);
    }
    _isSettled = true;
}

void TailAnimator::Swing(Link& link) const {
    Node& bone = *link.Bone;
    // Where no clip has posed the bone since, last frame's swing is taken off again.
    if (bone.LocalRotation() != link.Written) link.Animated = bone.LocalRotation();
    bone.SetLocalRotation(link.Animated);

    const Vec3 joint = bone.Position(), goal = bone.TransformPoint(link.Reach);
    if (!_isSettled) {
        link.Tip = goal;
        link.Velocity = {};
    }
    const float step = std::min(Time::Delta(), MaxStep);
    // Dividing by the damping term cannot reverse the velocity, however long the step. With the
    // defaults and a step of 1/60, a gap of 1 gives 4.33 / 1.27 = 3.4 from rest.
    link.Velocity = (link.Velocity + (goal - link.Tip) * _stiffness * step) / (1 + _damping * step);
    link.Tip += link.Velocity * step;

    const Quat swing = RotateTowards(Quat(), FromToRotation(goal - joint, link.Tip - joint), _maxAngle);
    // Puts the tip back at the bone's length and within maxAngle, so the next frame starts from
    // there.
    link.Tip = joint + swing * (goal - joint);
    bone.SetRotation(Slerp(Quat(), swing, Weight) * bone.Rotation());
    link.Written = bone.LocalRotation();
}

}  // namespace engine
