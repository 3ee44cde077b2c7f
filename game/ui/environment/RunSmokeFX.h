#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameCharacter;

/// The dust behind a running character. Its node is switched off while the character is in water.
class RunSmokeFX : public engine::Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void GameCharacterStatsChanged();

    engine::Ref<GameCharacter> _gameCharacter;
};

}  // namespace game
