#pragma once

namespace game {

/// Makes the effects, projectiles and hit volumes known to content.
void RegisterEffectTypes();

}  // namespace game
