#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/items/ItemEnums.h"

namespace drive {

class Player;

/// A run that starts without the menu, with a hero made to order.
struct Trial {
    /// Loads the game scene, and returns once the run is under way. Call it in a launch that has no scene yet.
    void Start(Player& player) const;

    bool IsOneRoom() const { return Subject.find('/') != std::string::npos; }

    /// For one room.
    int PlayedRoomNumber() const;

    /// A chapter's name, or the id of a room in a chapter's bundle.
    std::string Subject;
    bool HasTutorial = false;
    bool UsesOtherCamera = false;

    /// Of every piece. With neither this nor a rarity, the hero has the gear of a new account.
    int GearLevel = 1;
    meta::Rarity Rarity = meta::Rarity::Common;
    /// A part of its id.
    std::string Weapon;
    /// Upgrades, in the catalogue's order.
    int Talents = 0;

    /// For one room: its number in the run, from 1, and the run bonuses that the hero comes with. Unless given, they
    /// are what is usual for the room's segment.
    std::optional<int> RoomNumber, Bonuses;
    /// For one room: bonuses by their files' names, each worth a level, which come on top of the random ones.
    std::vector<std::string> NamedBonuses;
};

}  // namespace drive
