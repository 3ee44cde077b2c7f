/*
 * Fills a container with two fixed rows of numbers followed by the drop thumbnails, which are
 * moved in from the run's items and not copied. ReturnDrops moves them back, and has to run before
 * the container is filled again, because Fill destroys what stands after the fixed rows.
 */
#include "game/ui/screens/RewardRows.h"

#include "engine/canvas/text/Label.h"
#include "game/run/Game.h"

namespace game::RewardRows {

using namespace engine;

namespace {

// Children from this index on count as thumbnails, so the gold and experience rows must be the
// first two.
constexpr int FixedRows = 2;

Label* ShowValue(Node& row, int value) {
    const Node* child = row.Find("Value");
    Label* label = child ? child->GetComponent<Label>() : nullptr;
    if (label) {
        label->SetText(std::to_string(value));
    } else {
        Log::Error("Missing \"Value\" label in reward row {}: {}", row.Name(), row.Path());
    }
    return label;
}

}  // namespace

Label* Fill(Node& container) {
    const Game& game = Game::Instance();
    Label* goldText = nullptr;
    for (int i = 0; i < container.ChildCount(); ++i) {
        Node& row = container.Child(i);
        if (i >= FixedRows) {
            row.Destroy();
        } else if (row.Name().find("Gold") != std::string::npos) {
            goldText = ShowValue(row, game.PlayerGold());
        } else if (row.Name().find("Exp") != std::string::npos) {
            ShowValue(row, game.AccountExpReward());
        }
    }
    for (const auto& item : game.PlayerDropItems()) {
        IDropItemThumbnail* thumbnail = item->Thumbnail();
        // An item without a thumbnail gets no row.
        if (!thumbnail) continue;
        thumbnail->ThumbnailNode().SetParent(&container, false);
        thumbnail->SetupAsReward();
    }
    return goldText;
}

void ReturnDrops(Node& container) {
    // Counting down keeps the remaining indexes valid, as each move takes a child out: with five
    // children it moves 4, 3 and 2.
    for (int i = container.ChildCount() - 1; i >= FixedRows; --i) {
        container.Child(i).SetParent(&Game::Instance().DropItemsTransform(), false);
    }
}

}  // namespace game::RewardRows
