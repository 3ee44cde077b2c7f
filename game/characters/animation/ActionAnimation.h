#pragma once

namespace game {

/// What an action asks the body to do.
enum class ActionAnimation {
    Light,
    Heavy,
    Accurate,
    Spin,
    Ground,
    Aerial,
    ThrowItem,
    ThrowMagic,
    UseItem,
    UseMagic,
    Charge,
    Jump,
    Roll,
    Dash,
    JumpAttack,
    JumpBack,
};

}  // namespace game
