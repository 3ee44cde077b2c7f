#pragma once

namespace drive {

class Player;
class Step;

/// The script commands `trial` and `autoplay`; see docs/autoplay.md.
void TrialCommand(Step& step, Player& player);
void AutoplayCommand(Step& step, Player& player);

}  // namespace drive
