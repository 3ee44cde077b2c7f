/*
 * Spawns characters, changes their state and lets game time pass, then reads the result from the
 * mesh renderer, the node tree, the animator or the particles. Flashes and other effects need
 * frames to appear and to fade, so the order of a hurt, a wait and a reading matters: without a
 * wait between two causes, the second reading could still show the first. Some tests also bring a
 * character back from its pool, to see that nothing of the former life shows.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/body/VorbexBody.h"
#include "game/characters/body/VorbexOutfit.h"
#include "game/effects/visuals/HitFX.h"
#include "game/ui/fx/MaterialOverrideFX.h"
#include "tests/support/CreatureTest.h"
#include "toolkit/visuals/ShaderHash.h"

using namespace engine;
using namespace game;

namespace {

class CharacterFXTest : public CreatureTest {
protected:
    static MeshRenderer& Body(GameCharacter& character) { return *FX(character).GetComponent<MeshRenderer>(); }
    // Frames run before the colour is read, so that an effect started since the last frame can
    // reach the renderer's properties. A reading therefore moves the clock.
    Color Overlay(GameCharacter& character) {
        RunFrames();
        return Body(character).Properties().GetColor(toolkit::ShaderHash::OverlayColor);
    }
};

TEST_F(CharacterFXTest, ADeathTakesTheTimeOfItsKindAndTheNextLifeLooksFresh) {
    struct Case {
        const char *Stats, *Presentation;
        float Seconds;
    };
    // The first two rows set the time through the presentation, the others through the stats
    // alone: radius 0.45 gives 0.4 s, radius 0.8 gives 2.25 s, and a boss gets 2.25 s with no
    // radius written.
    for (const Case& c :
         {Case{"", R"("_deathFXType": "Instant")", 0}, Case{"", R"("_shardsExplosion": "fx/shards/small")", 0.05f},
          Case{R"("Radius": 0.45)", "", 0.4f}, Case{R"("Radius": 0.8)", "", 2.25f},
          Case{R"("Rank": "Boss")", "", 2.25f}}) {
        GameCharacter& ant = SpawnAnt(c.Stats, c.Presentation);
        Hurt(ant, 1000, Player);
        const float killedAt = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return ant.AvailableAtPool(); }));
        // The window leans towards late, as the return to the pool is seen on a frame after the
        // death has ended: for 0.4 s it runs from 0.39 to 0.49 s.
        EXPECT_NEAR(Time::Now() - killedAt, c.Seconds + 0.04f, 0.05f) << c.Stats << c.Presentation;

        // The pool must hand back the very same object, or the checks below would look at a
        // character that never died.
        ASSERT_EQ(&Spawn(*ant.Original()), &ant);
        EXPECT_LT(Overlay(ant).r, 0.5f) << "the flash of its death is gone";
        RunFor(0.6);
        EXPECT_LT(Distance(ant.GetNode().FindDescendant("Root")->LocalScale(), Vec3(1)), 0.01f);
        ant.ForceUnspawn();
    }
}

TEST_F(CharacterFXTest, HitsAndLargeHealsFlashAndTheTopOverrideTints) {
    GameCharacter& ant = SpawnAnt();
    Hurt(ant, 20);
    EXPECT_EQ(Overlay(ant), Color::Clear) << "no source";
    Hurt(ant, 20, Player);
    EXPECT_EQ(Overlay(ant).WithAlpha(1), Color::White);
    RunFor(1);
    // 5 points being exactly 5% puts full health at 100, so the limit itself gives no flash and 6
    // points, at 6%, do.
    ant.ApplyHit(5, 0, HitElement::RegenHP, 0, nullptr, false);
    EXPECT_EQ(Overlay(ant), Color::Clear) << "exactly 5%";
    ant.ApplyHit(6, 0, HitElement::RegenHP, 0, nullptr, false);
    EXPECT_EQ(Overlay(ant).WithAlpha(1), (Color{0, 1, 0, 1}));
    RunFor(1);

    // The first number ranks an override, and among equals the one added last wins: `later` beats
    // `first` at 1, while `low` loses at 0 although it is added after both.
    const MaterialOverrideFX first{1, true, {1, 0, 0, 1}}, later{1, true, {0, 1, 0, 1}}, low{0, true, {0, 0, 1, 1}};
    for (const auto* added : {&first, &later, &low}) FX(ant).AddMaterialOverride(*added);
    EXPECT_EQ(Overlay(ant), later.Overlay);
    FX(ant).RemoveMaterialOverride(later);
    // Removing it a second time must do nothing, and above all not take `first` away.
    FX(ant).RemoveMaterialOverride(later);
    EXPECT_EQ(Overlay(ant), first.Overlay);
}

TEST_F(CharacterFXTest, InvisibilityIsCountedFromZeroAndOutranksBlinking) {
    GameCharacter& ant = SpawnAnt();
    GameCharacterFX& fx = FX(ant);
    fx.SetModifierVisibilityBlink(1);
    RunFrames(2);
    EXPECT_FALSE(Body(ant).IsEnabled());
    // The end of a blink must leave the count of requests at 0. Were it to fall to -1, the two
    // requests and one release below would bring it to 0 instead of 1, and the body would show too
    // soon.
    fx.SetModifierVisibilityBlink(0);
    EXPECT_TRUE(Body(ant).IsEnabled()) << "appearing released a request that nobody had made";

    fx.SetInvisible(true);
    fx.SetInvisible(true);
    fx.SetInvisible(false);
    fx.SetModifierVisibilityBlink(1);
    // One request of two is still held, so the blink may not show the body in any frame of this
    // half second.
    EXPECT_FALSE(RunUntil([&] { return Body(ant).IsEnabled(); }, 0.5));
    fx.SetInvisible(false);
    // The last release shows the body at once, with no frame run in between and the blink modifier
    // still at 1.
    EXPECT_TRUE(Body(ant).IsEnabled());
}

TEST_F(CharacterFXTest, ALiftRaisesTheBodyAndItsPointsButNotItsBar) {
    GameCharacterFX& fx = FX(SpawnAnt("", R"("_height": 2, "_altitudeFlight": 1)"));
    fx.SetModifierFlight(1);
    fx.SetModifierAltitude(3);
    RunFor(0.4);
    // A flight altitude of 1 at full flight plus 3 of altitude lifts the node to 4. With a height
    // of 2 the centre is then at 4 + 1 = 5 and the head at 4 + 2 = 6, whereas the UI height of 3.6
    // is less than the lift and so cannot contain it.
    EXPECT_NEAR(fx.GetNode().Position().y, 4, 0.01f);
    EXPECT_FLOAT_EQ(fx.Center().y, 5);
    EXPECT_FLOAT_EQ(fx.GetPosition(FXPosition::Head).y, 6) << "it has no head bone";
    EXPECT_FLOAT_EQ(fx.UIHeight(), 3.6f);
}

TEST_F(CharacterFXTest, AnOutfitComesOffAgainEvenWhenABoneWasMissing) {
    auto& body = Place<VorbexBody>(R"({"Animator": {}, "CharacterAnimation": {},
        "VorbexBody": {"Gun1HOrigin": "@Mount", "Gun2HOrigin": "@Mount", "HornOrigin": "@Mount", "ElytraOrigin": "@Mount"},
        "children": {"Root": {"children": {"Head": {}}}, "Holder": {"children": {"Mount": {}}}}})");
    // The body has Root/Head to take the hat but no Tail for the bell, so the outfit can be put on
    // in part only.
    auto& outfit = Load<VorbexOutfit>(R"({"VorbexOutfit": {"_outfitParts": ["@Hat", "@Bell"]},
        "children": {"Root": {"children": {"Head": {"children": {"Hat": {}}}, "Tail": {"children": {"Bell": {}}}}}}})");
    const Node& head = *body.GetNode().Find("Root/Head");
    ExpectError("Failed to instantiate outfit");
    body.SetOutfit(&outfit);
    // Wearing the same outfit again must not add a second hat, hence one child and not two.
    body.SetOutfit(&outfit);
    EXPECT_EQ(head.ChildCount(), 1);
    body.SetOutfit(nullptr);
    EXPECT_EQ(head.ChildCount(), 0);
}

TEST_F(CharacterFXTest, TheBubbleShowsForAsLongAsTheBarrierHoldsAndTakesTheHits) {
    GameCharacter& ant = SpawnAnt(R"("MaxBPBase": 20)");
    const Node& shell = *ant.GetNode().FindDescendant("Shell");
    EXPECT_TRUE(shell.IsActiveInHierarchy());
    Hurt(ant, 10, Player);
    // A hit with a source flashes white on a bare ant; here 10 of the 20 barrier points absorb it,
    // and the shell's animator answers instead.
    EXPECT_EQ(Overlay(ant), Color::Clear);
    EXPECT_EQ(shell.GetComponentInParent<Animator>()->CurrentState().NameHash, StringToHash("Struck"));
    Hurt(ant, 10, Player);
    // The second hit uses up the other 10 points: the shell goes within 0.3 s and is back within
    // 6.5 s with no help from the test.
    EXPECT_TRUE(RunUntil([&] { return !shell.IsActiveInHierarchy(); }, 0.3));
    EXPECT_TRUE(RunUntil([&] { return shell.IsActiveInHierarchy(); }, 6.5));

    ant.ForceUnspawn();
    ASSERT_EQ(&Spawn(*ant.Original()), &ant);
    EXPECT_TRUE(RunUntil([&] { return shell.IsActiveInHierarchy(); }, 0.3)) << "in its next life";
}

TEST_F(CharacterFXTest, AFatiguedCharacterSweatsInBurstsUntilItDies) {
    GameCharacter& ant = SpawnAnt();
    ant.SetSP(0);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponent<HitFX>() != nullptr; }, 0.6));
    HitFX& sweat = *Scenes::FindComponent<HitFX>();
    for (int burst = 0; burst < 3; ++burst) {
        RunFor(0.1);
        // Each round lasts 0.1 + 0.4 = 0.5 s, the rhythm of the bursts. Exactly 5 particles means
        // that the burst before has died out; if it lingered there would be 10.
        EXPECT_EQ(sweat.GetComponent<ParticleSystem>()->ParticleCount(), 5);
        RunFor(0.4);
    }
    Hurt(ant, 1000, Player);
    EXPECT_TRUE(RunUntil([&] { return sweat.AvailableAtPool(); }, 1.5));
}

}  // namespace
