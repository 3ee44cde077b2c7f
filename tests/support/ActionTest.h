#pragma once

#include "game/characters/actions/AbilityAction.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/player/PlayerInput.h"
#include "game/ui/GameUI.h"
#include "tests/support/RoomTest.h"

/// A room with the shipped hero or a caster of one ability in it.
class ActionTest : public RoomTest {
protected:
    /// Two frames at 60 a second, and a little.
    static constexpr float Slack = 0.04f;

    /// The shipped hero with round numbers: 1000 hit points, and 50 a shot twice a second within 10.
    /// `members` are further members of its root, each followed by a comma.
    game::GameCharacter& SpawnHero(engine::Vec3 position = {}, std::string_view members = {}) {
        Hero = Spawn(Load<game::GameCharacter>(fmt::format(R"({{"base": "player/vorbex", {}
            "GameCharacterStats": {{"MaxHPBase": 1000, "AttackPowerBase": 50, "CriticalHitRate": 0, "AttackRange": 10,
                "AttackAnimationDuration": 0.1, "AttackDelay": 0.4}}}})",
                                                           members)),
                     position);
        Controls = Hero->GetComponent<game::PlayerInput>();
        Info = Hero->GetComponent<game::PlayerInfo>();
        return *Hero;
    }

    /// An enemy that stands still and lasts.
    game::GameCharacter& SpawnTarget(engine::Vec3 position, int hitPoints = 10000) {
        return SpawnDummy(position, fmt::format(R"({{"GameCharacterStats": {{"MaxHPBase": {}}}}})", hitPoints));
    }

    /// The text of a character whose one action has those fields. `members` as above, of the action's node.
    static std::string CasterText(std::string_view fields, std::string_view members = {}) {
        return fmt::format(R"({{"GameCharacterStats": {{"Actions": ["./Ability"], "TurnSpeed": 3000}},
            "children": {{"Ability": {{{} "AbilityAction": {{{}}}}}}}}})",
                           members, fields);
    }
    static game::AbilityAction& AbilityOf(game::GameCharacter& caster) {
        return *caster.GetComponentInChildren<game::AbilityAction>();
    }
    [[nodiscard]] bool RunUntilStep(const game::GameCharacterAction& action, game::ActionStep step) {
        return RunUntil([&] { return action.Step() == step; });
    }

    /// The cursors of that kind that are on the ground now.
    template <class Cursor>
    static std::vector<Cursor*> Shown() {
        return game::GameUI::Instance().WorldspaceTransform()->GetComponentsInChildren<Cursor>();
    }

    engine::Ref<game::GameCharacter> Hero;
    engine::Ref<game::PlayerInput> Controls;
    engine::Ref<game::PlayerInfo> Info;
};
