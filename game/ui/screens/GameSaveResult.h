#pragma once

#include "engine/core/Event.h"

namespace game {

class Game;

/// What the account answers when a run is booked.
struct GameSaveResult {
    /// The way through the account's level before the run, from 0 to 1.
    float PreviousExpPercent = 0;
    /// 1.25 is one level gained, and a quarter into the next.
    float ExpPercentWithLevelsGained = 0;
    int PreviousLevel = 0;
    int PreviousBestRoomCount = 0;
};

/// Asks for a run to be booked. A handler answers by writing the result, so the last one's stands.
using SaveEvent = engine::Event<Game&, GameSaveResult&>;

}  // namespace game
