#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The player's panel at the top of the screen.
class UIPlayerInfo : public engine::Component {
public:
    /// Counts the boss bars that show. While there is one, the boss icon stands in for the level and the gold.
    void BossDisplay(bool isDisplayed);
};

}  // namespace game
