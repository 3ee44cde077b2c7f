#pragma once

#include "game/run/chapters/RoomStage.h"

namespace game {

/// A room that does not count toward the chapter's progress.
class TutorialStage : public RoomStage {};

}  // namespace game
