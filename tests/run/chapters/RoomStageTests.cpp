/*
 * Plays out small fights in rooms built from text and checks what the kills pay, when the room
 * counts as completed and when its exit opens. Enter replaces the loaded room, waits for it to
 * start and fills Player and Monsters, so it has to run before Kill, WalkOut or AddChapter.
 * AddChapter then adds the chapter, makes the item drops certain and counts completions through an
 * event. From there the tests hurt monsters, step the simulated time and compare gold, experience,
 * pebbles and completions held by the one Game instance.
 */
#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/effects/projectiles/ProjectileGroup.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/RoomStage.h"
#include "game/run/drops/EnemyDrop.h"
#include "game/run/map/Map.h"
#include "game/run/props/Destructible.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "tests/support/RoomTest.h"

using namespace engine;
using namespace game;

namespace {

/// A stackable item with a bare canvas for its picture.
struct Pebble : IDropItem, IDropItemThumbnail {
    // The interface hands out a mutable pointer from a const method, hence the cast. Null is
    // returned once the picture's node is gone.
    IDropItemThumbnail* Thumbnail() const override { return Picture ? const_cast<Pebble*>(this) : nullptr; }
    std::string Id() const override { return "pebble"; }
    int Amount() const override { return Count; }
    void SetAmount(int amount) override { Count = amount; }
    bool IsStackable() const override { return true; }
    Node& ThumbnailNode() const override { return *Picture; }
    // The picture is created with a Canvas, so this holds only if the canvas has been taken off
    // before the item is set up as a drop.
    void SetupAsDrop() override { EXPECT_FALSE(Picture->GetComponent<Canvas>()); }
    void SetupAsReward() override {}

    Ref<Node> Picture = Node::Create("Pebble").AddComponent<Canvas>().GetNode();
    int Count = 1;
};

// Each call makes a new pebble with an amount of 1, so the amount on the player's stack tells how
// much was dropped.
struct CertainPebble : IDropItemRate {
    float Rate() const override { return 1; }
    std::shared_ptr<IDropItem> CreateDropItem() override { return std::make_shared<Pebble>(); }
};

class RoomStages : public RoomTest {
protected:
    /// A room with one monster for each text of its sheet's members, and a player with 1000 hit points.
    void Enter(const std::vector<std::string>& monsters, std::string_view death = "Short",
               std::string_view base = "rooms/mossgrove") {
        // The map holds one room at a time and turns a second away, so the old one has to be
        // unloaded, and given its frames to go, before the next is placed.
        Map::Instance().Unload();
        RunFrames();
        std::string row = ".......", legend;
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            // Monster i stands in column 2 * i under the letter 'a' + i: the third is 'c' in
            // column 4. The row has seven columns, so four monsters are the most that fit.
            row[2 * i] = static_cast<char>('a' + i);
            legend += fmt::format(R"({}"{}": {{"put": {{"base": "test/Enemy", "GameCharacterStats": {{{}}},
                "children": {{"Model": {{"GameCharacterFX": {{"_deathFXType": "{}"}}}}}}}}}})",
                                  i ? "," : "", row[2 * i], monsters[i], death);
        }
        Stage = Place<RoomStage>(fmt::format(R"({{"base": "{}", "room": {{"legend": {{{}}},
            "grid": ["...^...", ".......", "{}", ".......", ".......", ".......", "...@..."]}}}})",
                                             base, legend, row));
        // It comes after the room, which has to wait for it.
        RunFrames(5);
        EXPECT_FALSE(Stage->IsStarted());
        Player = SpawnPlayer({}, R"({"GameCharacterStats": {"MaxHPBase": 1000}})");
        ASSERT_TRUE(RunUntil([&] { return Stage->IsStarted(); }));
        // The list is kept from this moment, so the index given to Kill goes on meaning the same
        // monster after others have died.
        Monsters = Run().EnemyCharacters();
    }

    /// The room counts as the start room of a chapter. Its fade keeps the next room away for 0.3 s.
    GameChapter& AddChapter(std::string_view fields = "") {
        auto& chapter = Place<GameChapter>(fmt::format(R"({{"name": "Mossgrove", "GameChapter": {{{}}}}})", fields));
        chapter.DropItemRates = {std::make_shared<CertainPebble>()};
        chapter.NormalRoomCompleted.Add([this](GameChapter&, int) { ++Completions; });
        // This is shorter than the 0.3 s fade, so the room from Enter is still there when the
        // chapter is handed back.
        RunFor(0.2);
        return chapter;
    }

    // The damage is far above the largest amount of hit points used here, 6000, so one hit is
    // enough. The player is passed as its source. An index out of range throws.
    void Kill(int index) { Hurt(*Monsters.at(index), 1'000'000, Player); }
    // An open exit is one whose hit box is active and enabled. Two tests below switch its node on
    // by hand, to let the player out before the room does so itself.
    bool IsExitOpen() const { return Stage->EndHitBox().IsActiveAndEnabled(); }
    // The player is set down just past the centre of the exit instead of walking there, which
    // takes no simulated time.
    void WalkOut() { Player->SetPositionCenter(Stage->EndHitBox().GetNode().Position() + Forward * 0.1f); }
    static Game& Run() { return Game::Instance(); }
    // Reads the first item alone, which is enough because pebbles stack and no other item is
    // dropped in these tests.
    static int Pebbles() { return Run().PlayerDropItems().empty() ? 0 : Run().PlayerDropItems().front()->Amount(); }

    Ref<RoomStage> Stage;
    Ref<GameCharacter> Player;
    Game::CharacterList Monsters;
    int Completions = 0;
};

TEST_F(RoomStages, KillsArePaidOnceWhenTheLastDropIsOutAndThenTheExitOpens) {
    Enter({R"("MaxHPBase": 95)", R"("MaxHPBase": 5)", R"("MaxHPBase": 900, "Rank": "Summon")"}, "Medium");
    AddChapter();
    EXPECT_NEAR(Player->PositionCenter().z, -3, 0.1f);
    for (const GameCharacter* monster : Monsters) EXPECT_EQ(monster->Name(), "Enemy");
    Kill(0);
    Kill(2);
    // Twenty seconds are far more than a payment needs, so the zeros below show that nothing is
    // paid while one monster still stands.
    RunFor(20);
    EXPECT_FALSE(Stage->IsCompleted());
    EXPECT_EQ(Run().PlayerGold() + Run().PlayerExp() + Pebbles(), 0);

    // This one is too small to carry gold, and its item must not be lost for that.
    Kill(1);
    RunFor(0.6);
    EXPECT_FALSE(Stage->IsCompleted());
    // Together with the 0.6 s above, this puts the completion between 0.6 and 0.9 s after the last
    // kill. The exit must still be shut then, and has its own wait of up to 3.3 s.
    ASSERT_TRUE(RunUntil([&] { return Stage->IsCompleted(); }, 0.3));
    EXPECT_FALSE(IsExitOpen());
    ASSERT_TRUE(RunUntil([&] { return IsExitOpen(); }, 3.3));
    RunFor(3);
    // Gold is a tenth of the hit points, rounded down for each monster: 95 gives 9 and 5 gives 0.
    // The summoned one would have added 90, so it pays nothing, and the two pebbles come from the
    // other two. The three seconds before this would reveal a second payment.
    EXPECT_EQ(std::tuple(Run().PlayerGold(), Run().PlayerExp(), Pebbles(), Completions), std::tuple(9, 200, 2, 1));
    EXPECT_EQ(Run().DropItemsTransform().ChildCount(), 1);
    EXPECT_FALSE(Scenes::FindComponent<EnemyDrop>());
}

TEST_F(RoomStages, ABossHealsAndDropsNoMoreThanADropHolds) {
    Enter({R"("MaxHPBase": 6000, "Rank": "Boss")", ""}, "Long");
    AddChapter().DropItemRates.push_back(std::make_shared<CertainPebble>());
    Hurt(*Player, 900);
    Kill(0);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<EnemyDrop>(); }));
    RunFrames(2);
    // The number of particles is not the amount of gold: this boss pays 600 in the end, while its
    // drop shows 64.
    EXPECT_EQ(Scenes::FindComponent<EnemyDrop>()->GetComponentInChildren<ParticleSystem>()->ParticleCount(), 64);

    // The heal does not wait for the end of the fight.
    RunFor(3);
    // The player was down to 1000 - 900 = 100 and has gained 600. The gold is still 0, because the
    // second monster is alive.
    EXPECT_EQ(std::tuple(Player->HP(), Run().PlayerGold()), std::tuple(700, 0));
    Monsters[1]->ForceUnspawn();
    ASSERT_TRUE(RunUntil([&] { return IsExitOpen(); }))
        << "A monster that leaves without a kill must not lock the room.";
    // The hit points are still 700, so the heal is not given again with the payment. The gold is
    // 6000 / 10, with nothing added for the monster that was unspawned.
    EXPECT_EQ(std::tuple(Player->HP(), Run().PlayerGold(), Run().PlayerExp(), Pebbles()),
              std::tuple(700, 600, 1000, 15));
}

TEST_F(RoomStages, WhatIsStillOnTheGroundIsPaidOnceAfterThePlayerHasLeft) {
    Enter({R"("MaxHPBase": 200)"});
    const GameChapter& chapter = AddChapter();
    Kill(0);
    ASSERT_TRUE(RunUntil([&] { return Stage->IsCompleted(); }));
    // The exit would open by itself later. Opening it now lets the player leave while the drop is
    // still unpaid, as the gold of 0 below confirms.
    Stage->EndHitBox().GetNode().SetActive(true);
    WalkOut();
    ASSERT_TRUE(RunUntil([&] { return chapter.RoomIndex() == 0; }, 0.2));
    EXPECT_EQ(Run().PlayerGold(), 0);
    RunFor(0.55);
    EXPECT_EQ(std::tuple(Run().PlayerGold(), Pebbles()), std::tuple(20, 1));
    RunFor(1);
    // The same amounts one second later show that neither the pickup nor the room change has paid
    // the drop a second time.
    EXPECT_EQ(std::tuple(Run().PlayerGold(), Pebbles(), chapter.RoomIndex()), std::tuple(20, 1, 0));
    EXPECT_FLOAT_EQ(Run().Stage()->PSF(), 0.75f);
}

TEST_F(RoomStages, TheLastRoomsDropsArePaidBeforeTheVictory) {
    Enter({});
    AddChapter(R"("_normalRoomCount": 1)").LoadNextRoom();
    // Stage turns false when the first room is destroyed. Without that condition the wait could
    // end on the old room, which has already started.
    ASSERT_TRUE(RunUntil([&] { return !Stage && Run().Stage() && Run().Stage()->IsStarted(); }));
    RunFor(0.5);
    Stage = As<RoomStage>(Run().Stage());
    int gold = 0, goldAtVictory = -1;
    // The loop runs over a copy, so it stays valid if a kill changes the game's own list. The
    // division comes before the sum, since each monster's gold is rounded down by itself: two with
    // 95 hit points give 18, not 19.
    for (GameCharacter* monster : Game::CharacterList(Run().EnemyCharacters())) {
        gold += monster->Stats().ActualMaxHP() / 10;
        Hurt(*monster, 1'000'000);
    }
    // Keeps the gold as it stands at the latest change of state, and stays at -1 if none comes.
    // The handler refers to locals of this test, so it is cleared at the end.
    Run().StateChanged.Add([&](Game& game) { goldAtVictory = game.PlayerGold(); });
    ASSERT_TRUE(RunUntil([&] { return Stage->IsCompleted(); }));
    Stage->EndHitBox().GetNode().SetActive(true);
    WalkOut();
    ASSERT_TRUE(RunUntil([] { return Run().State() == GameState::Victory; }, 0.2));
    // With no monsters in the room, the comparison below would hold for 0 and prove nothing.
    EXPECT_GT(gold, 0);
    EXPECT_EQ(goldAtVictory, gold);
    Run().StateChanged.Clear();
}

TEST_F(RoomStages, ATutorialRoomOpensWithoutCountingAsProgress) {
    Enter({""}, "Short", "rooms/tutorial");
    AddChapter();
    Kill(0);
    ASSERT_TRUE(RunUntil([&] { return IsExitOpen(); }));
    // The exit opens as in other rooms, but the chapter's event for a completed normal room must
    // stay silent.
    EXPECT_EQ(Completions, 0);
}

TEST_F(RoomStages, AKillThatIsReportedAfterTheCompletionIsPaidAndCompletesNothing) {
    Enter({R"("MaxHPBase": 200)"});
    AddChapter();
    Kill(0);
    ASSERT_TRUE(RunUntil([&] { return IsExitOpen(); }));
    GameCharacter& straggler = SpawnDummy();
    // The first monster pays 200 / 10 = 20, and the late one a tenth of its own hit points,
    // rounded down.
    const int gold = 20 + straggler.Stats().ActualMaxHP() / 10;
    Hurt(straggler, 1'000'000, Player);
    RunFor(5);
    EXPECT_EQ(std::tuple(Run().PlayerGold(), Run().PlayerExp(), Pebbles(), Completions), std::tuple(gold, 200, 2, 1));
}

TEST_F(RoomStages, NoShotDebrisOrDarknessComesAlongIntoTheNextRoom) {
    Enter({});
    GameChapter& chapter = AddChapter();
    ProjectileGroup gloom;
    // The shot lasts 60 s, far longer than this test, so it can only vanish because the room
    // changes. It also releases a burst when it is ended early, and that must not reach the next
    // room either.
    gloom.Projectile = Load<ProjectileBase>(R"({"base": "projectiles/stationary",
        "StationaryProjectile": {"Duration": 60, "_projectileFXPrefab": "./Look"},
        "ProjectileSpawner": {"_spawnOnEndPremature": true, "_projectileGroups": [{"Projectile": "./Burst"}]},
        "children": {"Burst": {"base": "projectiles/stationary"}, "Look": {
            "ProjectileFX": {"enabled": false, "_darkenIntensity": 0.75}, "SpriteRenderer": {"sprite": "textures/soft-disc"}}}})");
    // Only the hero's count: the monsters of the next room may be at it already.
    const auto shots = [&] {
        return std::ranges::count_if(Run().ProjectilesTransform().GetComponentsInChildren<ProjectileBase>(),
                                     [&](const ProjectileBase* shot) { return shot->Source() == Player; });
    };
    // The second round takes the same copy, and so shows that its own template was left alone.
    for (int round = 0; round < 2; ++round) {
        gloom.Spawn(Player, {}, nullptr, Forward);
        Content::Load<Destructible>("props/pod").GetNode().Instantiate().GetComponent<Destructible>()->Damage(100, {});
        RunFor(0.5);
        // The darkening of 0.75 leaves 1 - 0.75 = 0.25 of the light.
        EXPECT_EQ(std::tuple(shots(), Map::Instance().LightIntensity()), std::tuple(1, 0.25f));
        EXPECT_TRUE(Scenes::FindComponent<ShardsExplosionFX>());

        chapter.LoadNextRoom();
        RunFor(1);
        EXPECT_EQ(std::tuple(shots(), Map::Instance().LightIntensity()), std::tuple(0, 1));
        EXPECT_FALSE(Scenes::FindComponent<ShardsExplosionFX>());
    }
}

}  // namespace
