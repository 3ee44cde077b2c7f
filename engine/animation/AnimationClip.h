#pragma once

#include "engine/animation/Motion.h"
#include "engine/assets/Asset.h"

namespace engine {

/// A motion that stands by itself, so that several states and animations can share it.
class AnimationClip : public Asset, public Motion {
public:
    static void Describe(Type<AnimationClip>& type) { Motion::DescribeIn(type); }
};

}  // namespace engine
