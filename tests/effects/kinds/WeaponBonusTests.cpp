/*
 * Fires weapons defined in JSON and checks that bonus effects change an attack and its shots by
 * the right amount while the shared design data stays as it was. Each weapon gets its own shot as
 * a child node and is handed to an ally that attacks on demand. For the comparison, an attack and
 * one of its shots are flattened into a map of named numbers, taken once from the design and again
 * after the bonus. The remaining tests cover attack power penalties, dashes and the player's run
 * state.
 */
#include "engine/physics/BoxCollider.h"
#include "game/characters/actions/AbilityAction.h"
#include "game/characters/actions/AttackAction.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/effects/projectiles/DirectionalProjectile.h"
#include "game/effects/projectiles/ProjectileBouncer.h"
#include "game/effects/visuals/HitFX.h"
#include "game/ui/fx/GameFX.h"
#include "tests/support/CombatTest.h"

using namespace engine;
using namespace game;

namespace {

class Weapons : public CombatTest {
protected:
    std::string DefineWeapon(std::string_view kind) {
        return Define(fmt::format(
            R"({{"AttackAction": {{"ProjectileGroup": {{"_isInterruptable": false, "Projectile": "./Shot"}}, "AttackFX": "fx/muzzle"}},
            "children": {{"Shot": {{"base": "projectiles/weapons/{}"}}}}}})",
            kind));
    }
    /// An ally, which only attacks when told to.
    GameCharacter& SpawnArmed(const std::string& weapon) {
        return SpawnAlly({0, 0, -3}, fmt::format(R"({{"GameCharacter": {{"AttackAction": "{}"}}}})", weapon));
    }
    static std::vector<ProjectileBase*> ShotsInFlight() {
        return Game::Instance().ProjectilesTransform().GetComponentsInChildren<ProjectileBase>();
    }
    static std::vector<HitFX*> VisualsPlaying() { return GameFX::Instance().GetComponentsInChildren<HitFX>(); }
};

TEST_F(Weapons, AShotFliesHurtsShowsItsHitAndGoesBackToThePool) {
    GameCharacter& monster = SpawnDummy({1, 0, 3});
    for (const char* kind : {"carbine", "repeater", "revolver", "shotgun"}) {
        SCOPED_TRACE(kind);
        monster.SetHP(100);
        GameCharacter& shooter = SpawnArmed(DefineWeapon(kind));
        RunFor(0.3);
        ASSERT_TRUE(shooter.Attack(monster));
        ASSERT_TRUE(RunUntil([] { return !ShotsInFlight().empty(); }));
        ProjectileBase& shot = *ShotsInFlight()[0];
        // The shot has to cross from z = -3 to z = 3, so it must not hurt anyone in its first
        // frames.
        RunFrames(5);
        EXPECT_EQ(Damage(monster), 0);

        ASSERT_TRUE(RunUntil([&] { return Damage(monster) > 0; }, 1));
        EXPECT_NEAR(Damage(monster), 10, 1);
        EXPECT_THAT(VisualsPlaying(), testing::Contains(testing::Property(&HitFX::Target, &monster)));
        // The shooter goes first, so the shot and its visual have to finish without it. The
        // reference to the shot stays usable because pooling keeps the object.
        shooter.ForceUnspawn();
        EXPECT_TRUE(RunUntil([&] { return shot.AvailableAtPool() && VisualsPlaying().empty(); }, 3));
    }
}

/// All that a bonus can change in an attack and its shot.
std::map<std::string, float> Traits(const AttackAction& attack, ProjectileBase& projectile) {
    const auto& shot = dynamic_cast<DirectionalProjectile&>(projectile);
    const CharacterAreaHit& area = *shot.CharacterAreaHit();
    const auto* bouncer = shot.GetComponent<ProjectileBouncer>();
    return {{"bursts", attack.SpawnCount},
            {"count", attack.ProjectileGroup->Count},
            {"leads", attack.PredictAim},
            {"delay", shot.StartDelayPerIndex()},
            {"bounces", shot.MaxBounceCount()},
            {"line", shot.LineLength},
            {"jitter", shot.RandomizeIndex},
            {"width", shot.GetComponent<BoxCollider>()->Size().x},
            {"cone", bouncer ? bouncer->MaxAngle : 0},
            {"penetration", area.Penetration()},
            {"hits", area.MaxHitPerCharacter()},
            {"power", area.HitValueAttackPowerRatio()},
            {"effects", area.Effects().size()},
            {"parts", shot.GetNode().Child(0).ChildCount()}};
}

TEST_F(Weapons, ABonusReachesEveryShotOfItsCarrierAndNoDesignData) {
    struct Case {
        const char* effect;
        std::map<std::string, float> changes;
    };
    const std::string weapon = DefineWeapon("carbine");
    AttackAction& design = Content::Load<AttackAction>(weapon);
    const auto designed = Traits(design, *design.ProjectileGroup->Projectile);

    // Lists differences from the design; a trait that is not named must not change. The bonus is
    // given at intensity 2, so per-level values double: 0.05 becomes a delay of -0.1, and 3
    // becomes a penetration of 6. The angle of 400 is cut to 360.
    for (const Case& c : std::vector<Case>{
             {R"("BounceEffect")", {{"bounces", 2}, {"hits", 2}}},
             {R"("BurstQuantityEffect")", {{"bursts", 2}}},
             {R"("BurstQuantityEffect", "_profile": "Shotgun")", {{"bursts", 2}, {"jitter", 0.2f}}},
             {R"("BurstSpeedEffect", "_delayReductionPerLevel": 0.05)", {{"delay", -0.1f}}},
             {R"("DoubleShotEffect")", {{"count", 1}, {"line", 0.3f}, {"power", -0.25f}}},
             {R"("OnAttackHitEffect", "_effects": [{"_effect": "effects/paused"}], "_additionalFX": "fx/blob-shadow")",
              {{"effects", 1}, {"parts", 1}}},
             {R"("PenetrationEffect")", {{"penetration", 2}}},
             {R"("PrecisionEffect")", {{"leads", 1}}},
             {R"("ProjectileSizeEffect", "_sizePerLevel": 0.1, "_penetrationPerLevel": 3)",
              {{"width", 0.2f}, {"penetration", 6}}},
             {R"("RicochetEffect", "_maxAngle": 400)", {{"cone", 360}, {"penetration", 4}}}}) {
        SCOPED_TRACE(c.effect);
        Effect& bonus = LoadEffect(fmt::format(R"({{"type": {}}})", c.effect));

        // Outside a run, the player holds the weapon's design itself.
        GameCharacter& carrier = SpawnArmed(weapon);
        AttackAction& attack = *carrier.AttackAction;
        // Adds the bonus while the carrier holds the shared design and clears it once its own
        // attack is back. This must neither alter the design nor leave anything on the attack, or
        // the second application below would count twice.
        carrier.AttackAction = design;
        carrier.AddEffect(bonus, nullptr, 2);
        carrier.AttackAction = attack;
        carrier.ClearEffects(false);

        // This shot is fired before the bonus is added again, yet it is checked like the later
        // ones, so the bonus must reach shots that already exist.
        Shots shots = Fire(*attack.ProjectileGroup, carrier, Forward);
        RunFrames(2);
        carrier.AddEffect(bonus, nullptr, 2);
        // A bonus may make the group fire several shots at once; the first of each volley is
        // enough here.
        for (int i = 0; i < 3; ++i) shots.push_back(Fire(*attack.ProjectileGroup, carrier, Forward).at(0));

        for (ProjectileBase* shot : shots) {
            for (const auto& [trait, value] : Traits(attack, *shot)) {
                EXPECT_NEAR(value - designed.at(trait), c.changes.contains(trait) ? c.changes.at(trait) : 0, 0.001f)
                    << trait;
            }
        }
        EXPECT_EQ(Traits(design, *design.ProjectileGroup->Projectile), designed);
        carrier.ForceUnspawn();
    }
}

TEST_F(Weapons, EachShotgunBurstReplacesThePenaltyOfTheLast) {
    GameCharacter& carrier = SpawnAlly({}, R"({"GameCharacterStats": {"AttackPowerBase": 1000}})");
    Effect& burst = LoadEffect(R"({"type": "BurstQuantityEffect", "_profile": "Shotgun"})");
    for (int life = 0; life < 2; ++life) {
        // The penalties are 200, 270 and then 300 of 1000, each in place of the one before. If
        // they added up, the second burst would leave 530 instead of 730. Clearing the effects
        // must also reset the count, so that the second life starts at 800 again.
        for (const int power : {800, 730, 700, 700}) {
            carrier.AddEffect(burst, nullptr, 1);
            EXPECT_NEAR(carrier.Stats().ActualAttackPower(), power, 1);
        }
        carrier.ClearEffects(false);
    }
}

TEST_F(Weapons, ADashBonusWorksAlikeForTheNextRunsPlayer) {
    Effect& bonus = LoadEffect(R"({"type": "DashEffect", "_attackRatioBonus": 0.5,
        "_effectInfos": [{"_effect": "effects/push-apart", "_intensity": 0.25}],
        "_spawns": [{"_projectileGroups": [{"Projectile": "projectiles/hostile/shockwave"}]}]})");
    for (int run = 0; run < 2; ++run) {
        GameCharacter& dasher = SpawnAlly({}, R"({"GameCharacterStats": {"Actions": ["./Dash"]}, "children": {"Dash": {
            "AbilityAction": {"_usage": "Dash", "_aimMode": "Self", "_spawns": [{"_projectileGroups": [{"Projectile": "./Charge"}]}]},
            "children": {"Charge": {"base": "projectiles/dash-charge"}}}}})");
        dasher.AddEffect(bonus, nullptr, 1);
        dasher.AddEffect(bonus, nullptr, 2);

        auto& dash = *dasher.GetComponentInChildren<AbilityAction>();
        const CharacterAreaHit& charge = *dash.GetNode().Find("Charge")->GetComponent<CharacterAreaHit>();
        // The two applications add up to an intensity of 3, which gives 0.5 * 3 = 1.5 here and
        // 0.25 * 3 = 0.75 for the added effect. That effect must be merged into one entry, not
        // listed twice.
        EXPECT_EQ(charge.HitValueAttackPowerRatio(), 1.5f);
        ASSERT_EQ(charge.Effects().size(), 1u);
        EXPECT_EQ(charge.Effects()[0].Intensity(), 0.75f);

        dasher.ExecuteAction(dash, dasher.PositionFront());
        EXPECT_TRUE(RunUntil([] { return ShotsInFlight().size() == 3; }, 1));
        RunFor(2);
        dasher.ForceUnspawn();
        // Destroying the node keeps the next pass from reusing this dasher from the pool. The
        // shared bonus then meets a new dash and must not depend on the old one.
        dasher.GetNode().DestroyNow();
    }

    // A carrier without a dash is a case the effect has to survive, leaving just a log entry.
    SpawnAlly().AddEffect(bonus, nullptr, 1);
    EXPECT_TRUE(WasLogged("but it has no dash."));
}

TEST_F(Weapons, RunBonusesReachThePlayersRunStateAndNobodyElse) {
    GameCharacter& player = SpawnPlayer();
    GameCharacter& ally = SpawnAlly({2, 0, 0});
    for (const char* kind : {"ExtraLifeEffect", "DeterminationEffect", "StartBonusEffect"}) {
        Effect& bonus = LoadEffect(fmt::format(R"({{"type": "{}"}})", kind));
        // The fraction of the intensity is dropped for whole lives, so 2.5 gives 2. The ally gets
        // the same bonuses without having a PlayerInfo, and they must not create one.
        player.AddEffect(bonus, nullptr, 2.5f);
        ally.AddEffect(bonus, nullptr, 2.5f);
    }
    const PlayerInfo& info = *player.GetComponent<PlayerInfo>();
    EXPECT_EQ(info.ExtraLives, 2);
    EXPECT_TRUE(info.HealOnLevelChange && info.StartBonus);
    EXPECT_FALSE(ally.GetComponent<PlayerInfo>());
}

}  // namespace
