/*
 * Fills in the sign at the moment it is enabled, so a sign already on show does not follow later
 * changes of the chapter.
 */
#include "game/ui/hud/UIRoomNumber.h"

#include "engine/canvas/text/Label.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameChapter.h"

namespace game {

void UIRoomNumber::Describe(engine::Type<UIRoomNumber>& type) {
    type.Field("_text", &UIRoomNumber::_text).Required();
    type.Field("_boss", &UIRoomNumber::_boss).Required();
}

void UIRoomNumber::OnEnable() {
    const GameChapter* chapter = Game::HasInstance() ? Game::Instance().Chapter() : nullptr;
    if (!chapter) return;
    if (chapter->RoomIndex() < 0) return GetNode().SetActive(false);
    // The index counts from 0, so index 4 reads "5".
    _text->SetText(std::to_string(chapter->RoomIndex() + 1));
    _text->GetNode().SetActive(!chapter->IsBossRoomNext());
    _boss->SetActive(chapter->IsBossRoomNext());
}

}  // namespace game
