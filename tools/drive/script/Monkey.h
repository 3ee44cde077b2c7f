#pragma once

#include "tools/drive/script/Player.h"
#include "tools/drive/script/Step.h"

namespace drive {

/// The command `monkey SECONDS`: seeded random taps, double taps, drags, focus losses and calendar jumps,
/// with stretches of good play between.
/// It fails when the game offers nothing to do for a minute.
void Monkey(Step& step, Player& player);

}  // namespace drive
