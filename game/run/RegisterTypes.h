#pragma once

namespace game {

/// Makes the run, its rooms and its props known to content.
void RegisterRunTypes();

}  // namespace game
