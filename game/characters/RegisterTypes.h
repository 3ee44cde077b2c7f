#pragma once

namespace game {

/// Makes the characters and their actions known to content.
void RegisterCharacterTypes();

}  // namespace game
