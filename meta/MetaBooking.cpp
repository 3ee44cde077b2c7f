/*
 * Credits a run to the account and works out what the result screens show. Both the pause screen
 * and the end screen ask through OnGameSave, and the answer is kept in _bookedResult until
 * EnterRun clears it for the next run. Book notes the old state, adds the rewards and saves once
 * at the end; BookProgress decides on the way whether a chapter was completed for the first time.
 */
#include "engine/canvas/controls/Pager.h"
#include "engine/core/Log.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameChapter.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/drops/DropCurrency.h"
#include "meta/drops/DropGear.h"
#include "meta/drops/DropResource.h"
#include "meta/menu/frame/ScopedBlocker.h"
#include "meta/menu/world/MetaWorldScreen.h"

namespace meta {

using namespace engine;
using namespace game;

namespace {

/// The bar of the highest level is full, and a whole 1 would read as one more level gained.
constexpr float FullestBar = 0.999f;
constexpr float AllChaptersDelay = 0.5f;

// Picks the account call by the concrete type of the drop; a type not tested here adds nothing.
void Credit(MetaPlayerAccount& account, const IDropItem& item) {
    if (const auto* gear = dynamic_cast<const DropGear*>(&item)) {
        account.AddGear(gear->Gear());
    } else if (const auto* material = dynamic_cast<const DropResource*>(&item)) {
        account.AddResource(*material->Resource().Data(), item.Amount());
    } else if (dynamic_cast<const DropCurrency*>(&item)) {
        // Another currency is logged and skipped, and the caller goes on with the remaining items.
        if (item.Id() != "Gem") return Log::Error("DropCurrency \"{0}\" is not supported for now", item.Id());
        account.AddGem(item.Amount());
    }
}

}  // namespace

void Meta::OnGameSave(Game& game, GameSaveResult& result) {
    if (!_bookedResult) _bookedResult = Book(game);
    result = *_bookedResult;
}

GameSaveResult Meta::Book(const Game& game) {
    MetaPlayerAccount& account = *_playerAccount;
    GameSaveResult result;
    // Read before anything is added, or the result would show the state after the run.
    result.PreviousExpPercent = account.ExpPercent();
    result.PreviousLevel = account.Level();
    result.PreviousBestRoomCount = account.GetChapterProgress(_runChapterIndex);

    account.AddExp(game.AccountExpReward());
    // The levels gained are added to the bar: going from level 3 to level 5 with the bar at 0.25
    // gives 2.25.
    result.ExpPercentWithLevelsGained =
        std::min(account.ExpPercent(), FullestBar) + static_cast<float>(account.Level() - result.PreviousLevel);
    account.AddGold(game.PlayerGold());
    if (const GameChapter* chapter = game.Chapter()) BookProgress(*chapter);
    for (const auto& item : game.PlayerDropItems()) Credit(account, *item);
    account.Save();
    return result;
}

void Meta::BookProgress(const GameChapter& chapter) {
    const int progress = chapter.ClearedRoomCount();
    // Must be read before the new progress is stored. In a chapter of 20 rooms, a best of 12
    // followed by 20 cleared rooms goes on to the unlocking; 19 cleared, or an earlier best of 20,
    // returns.
    const int previousBest = _playerAccount->GetChapterProgress(_runChapterIndex);
    _playerAccount->SafeSetChapterProgress(_runChapterIndex, progress);
    if (previousBest >= chapter.RoomCount() || progress < chapter.RoomCount()) return;

    if (_runChapterIndex + 1 < std::ssize(MetaData::Instance().GameChapters())) {
        GetScreen<MetaWorldScreen>()->UnlockNextChapter();
    } else {
        StartRoutine(CelebrateAllChapters());
    }
}

Routine Meta::CelebrateAllChapters() {
    // Booking happens while the run is still on, so the popup has to wait for the menu.
    co_await MenuIsBack();
    co_await ScopedBlocker::Hold(_menuScroll, AllChaptersDelay);
    _allChaptersCompletedPopup->Show();
}

void Meta::OnGameGoldX2(int goldGained) {
    _playerAccount->AddGold(goldGained);
    // Needs a save of its own, since Book does not run a second time for the same run.
    _playerAccount->Save();
}

}  // namespace meta
