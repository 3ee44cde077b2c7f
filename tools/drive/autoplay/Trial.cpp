/*
 * Starts a run without the menu: it finds the chapter, loads the game scene, fits out an account,
 * and brings up either the whole chapter or a single room. For one room, a variant of the chapter
 * with adjusted strength runs beside the room itself, and bonuses are given once the hero exists.
 * Waiting runs the game through the player, and what cannot be found or does not load in time ends
 * the trial with a Failure.
 */
#include "tools/drive/autoplay/Trial.h"

#include <fmt/core.h>

#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/AttackAction.h"
#include "game/run/Bonus.h"
#include "game/run/Bundles.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/RoomStage.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "tools/drive/script/Player.h"
#include "tools/drive/script/Step.h"

using namespace engine;
using namespace game;
using namespace meta;

namespace drive {

namespace {

constexpr int GameScene = 2;
constexpr float LoadLimit = 10;
constexpr int RoomsPerSegment = 10, LastSegment = 2, RoomsPerBonus = 3;
constexpr std::string_view ChapterFolder = "catalogue/chapters/";

void Await(Player& player, const std::function<bool()>& condition, std::string_view what) {
    if (!player.RunUntil(condition, LoadLimit)) throw Failure(fmt::format("{} did not load", what));
}

// A name without a slash is used whole, since find gives npos and npos + 1 is 0.
// "chapters/Desert/rooms/a" becomes "desert".
GameChapter& FindChapter(const Trial& trial) {
    // A room's id is "chapters/NAME/...".
    std::string name = ToLower(trial.Subject.substr(trial.Subject.find('/') + 1));
    name = name.substr(0, name.find('/'));
    std::vector<std::string> known;
    for (const std::string& id : Content::List(ChapterFolder)) {
        auto* chapter = Content::Find<GameChapter>(id);
        if (!chapter) continue;
        known.push_back(ToLower(chapter->GetNode().Name()));
        if (known.back() == name) return *chapter;
    }
    throw Failure(fmt::format("there is no chapter \"{}\"{}", name, Suggest(name, known)));
}

// Without a wanted id, a worn piece keeps its kind, and an empty slot takes the first kind of its
// type, as every id contains the empty string. The piece is then built anew, to carry the trial's
// level and rarity.
void Equip(MetaPlayerAccount& account, const Trial& trial) {
    const bool isBeginner = trial.GearLevel == 1 && trial.Rarity == Rarity::Common;
    for (int slot = 0; slot < GearTypeCount; ++slot) {
        const auto type = static_cast<GearType>(slot);
        const std::shared_ptr<Gear> worn = account.GetEquippedGear(type);
        const std::string wanted = type == GearType::Weapon ? ToLower(trial.Weapon) : "";
        GearData* data = worn && wanted.empty() ? worn->Data() : nullptr;
        for (GearData* kind : MetaData::Instance().GearDatas()) {
            if (!data && kind->Type() == type && ToLower(kind->Id()).find(wanted) != std::string::npos) data = kind;
        }
        if (!data) throw Failure(fmt::format("there is no {} \"{}\"", EnumName(type), wanted));
        // With the default level and rarity, slots that a new account leaves empty stay empty.
        if (!worn && isBeginner) continue;

        Gear gear(*data, Gear::NoId, trial.Rarity);
        if (trial.GearLevel > gear.MaxLevel())
            throw Failure(fmt::format("gear of that rarity ends at level {}", gear.MaxLevel()));
        gear.SetLevel(trial.GearLevel);
        account.Equip(account.AddGear(gear).get());
    }
}

void PrepareHero(const Trial& trial) {
    Content::Define("trial/account", R"({"type": "MetaPlayerAccount"})");
    auto& account = Content::Load<MetaPlayerAccount>("trial/account");
    account.Reset();
    account.InitializeTalents();
    Equip(account, trial);
    const auto& order = MetaData::Instance().TalentDatasUpgradeOrder();
    // Each entry of the order is one upgrade, so 3 takes the first three. The check keeps the loop
    // inside the list.
    if (trial.Talents > std::ssize(order))
        throw Failure(fmt::format("there are only {} talent upgrades", order.size()));
    for (int i = 0; i < trial.Talents; ++i) account.GetTalent(*order[i])->Upgrade();
    account.SetupPlayer();
}

// Takes the first segment that allows the room, or the last one if no earlier one does. In segment
// 1 a boss room is number 20, and another room 16, just past the middle.
int UsualRoomNumber(const std::string& id) {
    const bool isBoss = id.find(GameChapter::BossRoomsPath) != std::string::npos;
    int segment = 0;
    while (segment < LastSegment && !GameChapter::IsRoomAllowed(id, isBoss, segment)) ++segment;
    return segment * RoomsPerSegment + (isBoss ? RoomsPerSegment : RoomsPerSegment / 2 + 1);
}

void RaiseLevel(GameCharacter& hero, Passive& passive) {
    hero.SetPassiveLevel(passive, hero.GetPassiveLevel(passive) + 1);
}

void GiveNamedBonus(GameCharacter& hero, const std::string& name) {
    std::vector<std::string> known;
    for (const Ref<Bonus>& bonus : GameData::Instance().BonusList()) {
        if (!bonus->Passive()) continue;
        if (bonus->Name() == name) return RaiseLevel(hero, *bonus->Passive());
        known.push_back(bonus->Name());
    }
    throw Failure(fmt::format("there is no bonus \"{}\"{}", name, Suggest(name, known)));
}

void GiveBonuses(GameCharacter& hero, int count) {
    for (int i = 0; i < count; ++i) {
        // The list is filtered afresh for each bonus, because the one before may have brought a
        // passive to its greatest level. When nothing is left, the hero gets fewer than asked for.
        std::vector<Ref<Bonus>> open = GameData::Instance().BonusList();
        std::erase_if(open, [&](const Bonus* bonus) {
            return !bonus->IsLevelUpBonus() || bonus->IsHeal() || !bonus->Passive() ||
                   !bonus->CanApplyOn(hero.AttackAction->Type) ||
                   hero.GetPassiveLevel(*bonus->Passive()) >= bonus->Passive()->MaxLevel();
        });
        if (open.empty()) return;
        RaiseLevel(hero, *open[Random().Range(0, static_cast<int>(open.size()))]->Passive());
    }
}

/// A chapter leaves a stage that it finds in the scene alone, and stays at its start room's index. So the room gets
/// the power of a later one from a stronger chapter.
void PlaceRoom(const Trial& trial, GameChapter& chapter, Player& player) {
    const int number = trial.PlayedRoomNumber();
    const std::string& name = chapter.GetNode().Name();
    // The factor of the start room, index -1, still applies to the chapter, so dividing by it here
    // leaves the strength of the wanted room, whose index is number - 1.
    const float psf = chapter.PSF() * RoomStage::PSFOfRoom(number - 1) / RoomStage::PSFOfRoom(-1);
    Content::Define("trial/" + name,
                    fmt::format(R"({{"base": "{}{}", "GameChapter": {{"_psf": {}}}}})", ChapterFolder, name, psf));

    // Has to be there before the chapter is instantiated, so that the chapter finds a stage and
    // does not bring its own.
    GameStage::AddDummyStage(Node::Create("Placeholder"));
    Content::Load<Node>("trial/" + name).Instantiate();
    const std::string folder = "chapters/" + ToLower(name) + "/";
    // The backgrounds are listed from this folder, so the wait must come before them.
    Await(player, [&] { return !Content::List(folder).empty(); }, "the chapter");
    player.RunFor(0.1f);

    Node& original = Content::Load<Node>(trial.Subject);
    Node& room = original.Instantiate();
    room.SetName(original.Name());
    const std::vector<std::string> backgrounds = Content::List(folder + std::string(GameChapter::BackgroundsPath));
    if (!backgrounds.empty()) {
        // Room 16 gives 15 / 10 = 1, the second background; with two of them, room 21 wraps round
        // to the first.
        Content::Load<Node>(backgrounds[(number - 1) / RoomsPerSegment % backgrounds.size()])
            .Instantiate({.Parent = &room});
    }
    Await(player, [] { return Game::Instance().Player(); }, "the hero");
    GameCharacter& hero = *Game::Instance().PlayerCharacter();
    // Named ones go first, so the random draw already sees their levels and skips a passive that
    // is full. Unless told otherwise, room 16 draws 16 / 3 = 5.
    for (const std::string& bonus : trial.NamedBonuses) GiveNamedBonus(hero, bonus);
    GiveBonuses(hero, trial.Bonuses.value_or(number / RoomsPerBonus));
}

}  // namespace

int Trial::PlayedRoomNumber() const {
    return RoomNumber.value_or(UsualRoomNumber(Subject));
}

void Trial::Start(Player& player) const {
    // Looked up first, so a wrong name fails before the scene is loaded.
    GameChapter& original = FindChapter(*this);
    GameSettings::Instance().SetVariant(UsesOtherCamera ? GameSettings::VariantType::Camera1
                                                        : GameSettings::VariantType::Default);
    Await(player, [] { return Bundles::Instance().IsInitialized(); }, "the main bundle");
    // The load begins when the lambda is made, and the lambda keeps the request for as long as the
    // wait lasts.
    Await(player, [load = Scenes::Load(GameScene)] { return load->IsDone; }, "the game scene");
    PrepareHero(*this);
    if (IsOneRoom()) return PlaceRoom(*this, original, player);

    GameChapter& chapter = Instantiate(original);
    // Set on the instance, so the chapter in the catalogue keeps its own value.
    chapter.HasTutorial = HasTutorial;
    MetaData::Instance().SetupDropItemRates(chapter);
    Await(
        player, [] { return As<RoomStage>(Game::Instance().Stage()) && Game::Instance().Stage()->IsStarted(); },
        "the first room");
}

}  // namespace drive
