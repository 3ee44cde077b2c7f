#pragma once

namespace game {

enum class AbilityCursorDisplayState { Available, CastingInProgress, CastingSuspended, Unavailable, Danger };

/// The colours in which a threat is announced. `None` means that it is not.
enum class AbilityCursorDangerDisplay { None, Physical, Magical };

enum class AbilityCursorShapeType { None, Circle, Cone, Rectangle, Ring, Arrow };

}  // namespace game
