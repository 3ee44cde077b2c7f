#pragma once

#include "game/characters/animation/CharacterAnimation.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "tests/support/RoomTest.h"

/// A room with the player in it, and enemies that have a body.
class CreatureTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        Player = SpawnPlayer({0, 0, -3});
    }

    /// An ant that the player sees, and that has finished appearing. The texts are members of the two components.
    game::GameCharacter& SpawnAnt(std::string_view stats = {}, std::string_view presentation = {},
                                  engine::Vec3 position = {}) {
        game::GameCharacter& ant = SpawnDummy(position, fmt::format(R"({{"GameCharacterStats": {{{}}},
            "children": {{"Model": {{"model": "models/monsters/ant", "GameCharacterFX": {{{}}}}}}}}})",
                                                                    stats, presentation));
        RunFor(0.6);
        return ant;
    }

    static game::GameCharacterFX& FX(game::GameCharacter& character) {
        return *game::GameCharacterFX::From(&character);
    }

    engine::Ref<game::GameCharacter> Player;
};
