/*
 * Wears each piece of gear in the catalogue and checks that the player's body shows it and still
 * works. One test takes each piece in two rarities into a fight and follows it in order: the
 * weapon is drawn, the recoil turns the elytra, the monster dies and goes back to the pool. The
 * other keeps a single account, previews the gear with no run, and expects the gun's node to stay
 * active.
 */
#include "game/characters/body/VorbexBody.h"
#include "game/characters/body/VorbexOutfit.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;
using namespace meta;

namespace {

class GearTest : public RoomTest {
protected:
    /// A new account's player, with that gear in place of its own, against a monster that comes for it.
    void Fight(GearData& data, Rarity rarity) {
        MetaPlayerAccount account;
        account.Reset();
        account.Equip(account.AddGear(Gear(data, Gear::NoId, rarity)).get());
        account.SetupPlayer();
        GameCharacter& player = account.PlayerCharacter();
        ASSERT_TRUE(RunUntil([&] { return player.IsAlive(); }, 1));

        const VorbexBody& body = *player.GetComponentInChildren<VorbexBody>();
        if (data.Type() == GearType::Outfit) {
            EXPECT_TRUE(body.GetComponent<VorbexOutfit>());
        } else if (data.Type() != GearType::Accessory) {
            // Exactly one copy: 0 would mean that the gear was not put on, and 2 that it was put
            // on twice.
            EXPECT_EQ(CountCopies(body.GetNode(), *data.Model()), 1);
        }

        GameCharacter& monster = Spawn(Content::Load<GameCharacter>("monsters/ant"), {0, 0, 6});
        const Node& weapons = *body.Gun1HOrigin->Parent();
        EXPECT_TRUE(RunUntil([&] { return weapons.IsActiveSelf(); }, 2)) << "It never drew its weapon.";
        const Node& wingCase = *body.ElytraOrigin->Children().at(0)->Find("CaseR");
        EXPECT_TRUE(RunUntil([&] { return wingCase.LocalRotation() != Quat(); }, 1)) << "The recoil missed its elytra.";
        // Putting the weapon away ends the wait too, so the monster has to fall while it is still
        // drawn.
        EXPECT_TRUE(RunUntil([&] { return !monster.IsAlive() || !weapons.IsActiveSelf(); }, 5));
        EXPECT_FALSE(monster.IsAlive()) << "It was too weak, or put the weapon away between two shots.";

        // The next fight spawns the same kind of monster, so this one returns to the pool before
        // the player goes.
        EXPECT_TRUE(RunUntil([&] { return monster.AvailableAtPool(); }));
        player.GetNode().Destroy();
        RunFrames();
    }

private:
    // Matches the start of the name, so a copy with something added to its name counts too.
    static int CountCopies(const Node& tree, const Node& model) {
        int count = tree.Name().starts_with(model.Name());
        for (const Node* child : tree.Children()) count += CountCopies(*child, model);
        return count;
    }
};

TEST_F(GearTest, EveryGearDressesThePlayerWhoThenKillsAMonster) {
    SetFps(30);
    for (GearData* data : MetaData::Instance().GearDatas()) {
        for (const Rarity rarity : {Rarity::Common, Rarity::Legendary}) {
            SCOPED_TRACE(Gear(*data, Gear::NoId, rarity).ToString());
            Fight(*data, rarity);
        }
    }
}

using MenuGearTest = EngineTest;

TEST_F(MenuGearTest, EveryPerkAndModelCanBeWornWithNoRun) {
    MetaPlayerAccount account;
    account.Reset();
    for (GearData* data : MetaData::Instance().GearDatas()) {
        account.Equip(account.AddGear(Gear(*data, Gear::NoId, Rarity::Legendary)).get());
        account.PreviewPlayer();
        RunFrames();
        const VorbexBody& body = *account.PlayerCharacter().GetComponentInChildren<VorbexBody>();
        EXPECT_TRUE(body.Gun1HOrigin->IsActiveInHierarchy()) << data->Id();
    }
    EXPECT_FALSE(Game::HasInstance());
}

}  // namespace
