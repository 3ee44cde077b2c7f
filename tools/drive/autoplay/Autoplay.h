#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace drive {

class Player;

struct AutoplayOptions {
    /// It picks bonuses, but in a room with monsters it never touches the glass.
    bool IsIdle = false;
    /// It stops once it has left so many rooms.
    int Rooms = std::numeric_limits<int>::max();
    /// Asked before every frame.
    std::function<bool()> Until;
    /// Seconds between screenshots.
    float PictureInterval = engine::Infinity;
    std::string PictureName = "autoplay";
    /// Prints a line for each room.
    bool ReportsRooms = false;
};

/// How a stretch of play went.
struct AutoplayResult {
    enum class OutcomeType {
        Victory,
        /// Knocked out. The offer of a revive is left unanswered.
        Defeat,
        /// It did as much as it was asked to.
        Cleared,
        /// A room did not end.
        Stuck,
    };

    /// All on one line.
    std::string ToString() const;

    OutcomeType Outcome = OutcomeType::Cleared;
    /// The room that it ended in, counted from 1.
    int Room = 0;
    std::string RoomName;
    /// Game seconds: in all, and until the rooms were completed.
    float Seconds = 0, FightSeconds = 0;
    int Damage = 0, Hits = 0;
    std::map<std::string, int> DamageBySource;
    int HP = 0, MaxHP = 0, Level = 0, Gold = 0;
};

/// Plays the run that is under way, or about to be, with the skill of a decent player. It reads only what is shown, and
/// acts only through touches.
AutoplayResult Autoplay(Player& player, const AutoplayOptions& options);

}  // namespace drive
