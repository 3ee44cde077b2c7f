/*
 * Keeps one player character for the account, carries it across scenes, and dresses it from the
 * account's talents and equipped gear. SetupPlayer readies it for play and switches its game
 * scripts on, while PreviewPlayer applies the same talents and gear and then the passive effects.
 * Both go through ApplyTalentsAndEquipment, which can run repeatedly on one character: it sums the
 * gear stats from nothing and uses _gearEffects to take back the effects that the previous call
 * added.
 */
#include "engine/scene/Scenes.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/body/VorbexBody.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/Effect.h"
#include "game/run/GameData.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/items/WeaponData.h"

namespace meta {

using namespace engine;
using namespace game;

GameCharacter& MetaPlayerAccount::PlayerCharacter() {
    if (_playerCharacter) return *_playerCharacter;

    GameCharacter& player = Instantiate(GameData::Instance().PlayerPrefab(), {.Inactive = true});
    _playerCharacter = player;
    // These records describe passives on the former character. Kept, they could make the next call
    // of ApplyTalentsAndEquipment erase an equal slot that gear never added to the new one.
    _gearEffects.clear();
    ActivatePlayerCharacterGameScripts(player, false);
    player.GetNode().SetName("VorbexPlayer");
    Scenes::DontDestroyOnLoad(player.GetNode());
    PlayerInfo::From(&player)->ResetStats();
    player.GetNode().SetActive(true);
    return player;
}

void MetaPlayerAccount::ActivatePlayerCharacterGameScripts(GameCharacter& character, bool active) {
    character.SetEnabled(active);
    character.Stats().SetEnabled(active);
    PlayerInfo::From(&character)->SetEnabled(active);
    if (auto* fx = character.GetComponentInChildren<GameCharacterFX>(Search::All)) fx->SetEnabled(active);
}

void MetaPlayerAccount::SetupPlayer() {
    GameCharacter& player = PlayerCharacter();
    ApplyTalentsAndEquipment(player);
    ActivatePlayerCharacterGameScripts(player, true);
    player.GetNode().SetActive(true);
}

void MetaPlayerAccount::PreviewPlayer() {
    ApplyTalentsAndEquipment(PlayerCharacter());
    PlayerCharacter().ApplyPassiveEffects();
}

void MetaPlayerAccount::ApplyTalentsAndEquipment(GameCharacter& playerCharacter) {
    // Before the reset, which takes back what a talent gives at once, such as an extra life: the spawn gives it again.
    for (const auto& talent : _talents) {
        if (talent->Level() > 0 && talent->Data())
            playerCharacter.SetPassiveLevel(talent->Data()->Passive(), talent->Level());
    }
    PlayerInfo::From(&playerCharacter)->ResetStats();

    Stats = {};
    std::vector<Ref<Effect>> effects;
    for (const auto& gear : GetEquippedGears()) {
        Stats = Stats + gear->Stats();
        gear->GetUnlockedEffect(effects);
        if (const auto* weapon = dynamic_cast<WeaponData*>(gear->Data())) {
            Ref<AttackAction>& attack = playerCharacter.AttackAction;
            // A template is left alone; an attack that is an instance is destroyed, as the
            // character is about to lose its reference to it.
            if (attack && !attack->GetNode().IsTemplate()) attack->GetNode().Destroy();
            attack = weapon->AttackAction();
        }
    }
    Stats.ApplyTo(playerCharacter);

    std::vector<PassiveInfo>& passives = playerCharacter.Stats().Passives;
    // The exchange empties the record before this call refills it. One slot goes for each recorded
    // effect, so two equal effects take back two slots, and a third equal slot from elsewhere
    // stays. Slots that hold a passive, such as those of talents, are not matched.
    for (const EffectInfo& earlier : std::exchange(_gearEffects, {})) {
        const auto isEarlier = [&](const PassiveInfo& slot) {
            return !slot.Passive() && slot.GetEffectInfo() == earlier;
        };
        if (const auto slot = std::ranges::find_if(passives, isEarlier); slot != passives.end()) passives.erase(slot);
    }
    for (const Ref<Effect>& effect : effects) passives.emplace_back(_gearEffects.emplace_back(effect, -1.f, -1.f));

    UpdatePlayerModels();
}

void MetaPlayerAccount::UpdatePlayerModels() {
    VorbexBody& body = *Ref(PlayerCharacter().GetComponentInChildren<VorbexBody>(Search::All));
    // Cleared first, so that the outfit of a piece since taken off does not linger when no
    // equipped gear replaces it.
    body.SetOutfit(nullptr);
    for (const auto& gear : GetEquippedGears()) gear->ApplyOnModel(body);
    GameCharacterFX::From(&PlayerCharacter())->InitializeMaterials();
}

}  // namespace meta
