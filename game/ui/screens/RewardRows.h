#pragma once

namespace engine {
class Label;
class Node;
}  // namespace engine

/// The list of what a run has earned: a row named with "Gold" and one with "Exp", each with a label "Value", and then
/// the thumbnails of the drops.
namespace game::RewardRows {

/// Borrows the thumbnails from the run. Answers the gold's label, if there is one.
engine::Label* Fill(engine::Node& container);
/// Hands the thumbnails back.
void ReturnDrops(engine::Node& container);

}  // namespace game::RewardRows
