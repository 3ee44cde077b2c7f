#pragma once

namespace game {

/// Where on a character a visual is attached.
enum class FXPosition { Top, Center, Bottom, Ground, Head };

}  // namespace game
