#pragma once

#include "engine/types/Type.h"

namespace engine {
class AnimationClip;
}

namespace game {

/// How each action state of a character's controller is timed.
struct ActionAnimations {
    struct Item {
        static void Describe(engine::Type<Item>& type);

        /// For the designer's reference; the controller holds the clip that plays.
        engine::Ref<engine::AnimationClip> Clip;
        /// The share of the clip at which the action's duration is reached: the moment of the strike.
        float Ratio = 0.5f;
        /// The state pauses the tail and the head tracking.
        bool PauseProceduralAnimations = false;
    };

    static const Item Empty;

    static void Describe(engine::Type<ActionAnimations>& type);

    /// The item of the state with that hash. A channel state has its base's; an unknown one has `Empty`.
    const Item& GetInfo(int id) const;

    Item LightHold, Light1, Light2, Light3;
    Item HeavyHold, Heavy1, Heavy2, Heavy3;
    Item AccurateHold, Accurate1, Accurate2, Accurate3;
    Item SpinHold, Spin, GroundHold, Ground, AerialHold, Aerial;
    Item ThrowMagic, UseMagic, ThrowItem, UseItem;
    engine::Ref<engine::AnimationClip> CastHold, SpinChannel, ThrowMagicChannel, UseMagicChannel, UseItemChannel;
    Item Jump, JumpAttack, JumpBack, Roll, Dash, Charge;
};

}  // namespace game
