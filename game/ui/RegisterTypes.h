#pragma once

namespace game {

/// Makes the run's interface and visuals known to content.
void RegisterUITypes();

}  // namespace game
