/*
 * Keeps a chapter card in line with the player's account. Setup looks up the chapter's index in
 * the catalogue, and Refresh uses it to read progress and availability; a Refresh before Setup,
 * such as from OnEnable, does nothing because the index is still -1.
 */
#include "meta/menu/world/MetaChapter.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/text/Label.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;

void MetaChapter::Describe(Type<MetaChapter>& type) {
    type.Field("_gameChapter", &MetaChapter::_gameChapter).Required();
    type.Field("_animator", &MetaChapter::_animator).Required();
    type.Field("_rewards", &MetaChapter::_rewards);
    type.Field("_nameText", &MetaChapter::_nameText).Required();
    type.Field("_progressText", &MetaChapter::_progressText).Required();
}

void MetaChapter::Validate(Reader& reader) const {
    _animator->Require(reader, {"Lock", "Unlock"}, {});
    // Whole division: 50 rooms need 5 rewards, and so do 55.
    const int steps = _gameChapter->RoomCount() / RoomsPerStep;
    if (std::ssize(_rewards) != steps) reader.Error(fmt::format("give {} rewards, one for each ten rooms", steps));
}

void MetaChapter::Setup() {
    const auto& chapters = MetaData::Instance().GameChapters();
    const auto found = std::ranges::find(chapters, _gameChapter);
    _chapterIndex = found == chapters.end() ? -1 : static_cast<int>(found - chapters.begin());
    _nameText->SetText(_gameChapter->DisplayName());
    _firstRefresh = true;
}

void MetaChapter::Refresh() {
    if (_chapterIndex == -1) return;
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    const int progress = account.GetChapterProgress(_chapterIndex), rooms = _gameChapter->RoomCount();
    _progressText->SetText(progress < rooms ? fmt::format("{0}/{1}", progress, rooms) : "Completed");

    const bool isLocked = !account.IsChapterAvailable(_chapterIndex);
    // The exchange comes first so that the stored lock state is updated on the first refresh too.
    if (std::exchange(_isLocked, isLocked) != isLocked || _firstRefresh) {
        // The first refresh jumps to the end of the state; a later change plays it from the start.
        _animator->Play(isLocked ? "Lock" : "Unlock", 0, _firstRefresh ? 1 : 0);
    }
    _firstRefresh = false;
}

}  // namespace meta
