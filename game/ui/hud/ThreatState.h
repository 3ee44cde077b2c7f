#pragma once

namespace game {

/// How aware a monster is of its foes.
enum class ThreatState { Safe, Alerted, Targeting };

}  // namespace game
