/*
 * Checks ability cursors by what they cover and whom they highlight. Aim tests spawn a player
 * holding an ability and read the highlight of characters at known distances; danger tests have a
 * caster strike, or drive a cursor directly, and follow the fill through time. Shapes come from
 * ability fields in JSON text, so one set of steps serves a table of cases. Distances run along z
 * with the aimer at the origin, which lets the expected edges be worked out by hand.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/ui/cursors/ArrowCursor.h"
#include "game/ui/cursors/CircleCursor.h"
#include "game/ui/cursors/TiledCircleCursor.h"
#include "tests/support/ActionTest.h"

using namespace engine;
using namespace game;

namespace {

class CursorTest : public ActionTest {
protected:
    /// A player at the origin who holds an ability, aimed north at full range.
    GameCharacter& Aim(std::string_view fields, std::string_view members = {}) {
        // The ability has to be held before it is aimed, and the wait gives the cursor and the
        // highlights time to settle.
        GameCharacter& player = SpawnPlayer({}, CasterText(fields, members));
        Controls = player.GetComponent<PlayerInput>();
        Controls->HoldAbility(0);
        Controls->SetAbilityAim({0, 1}, false);
        RunFor(0.4);
        return player;
    }
    static float Highlight(GameCharacter& character) { return GameCharacterFX::From(&character)->Highlighting(); }
    static Bounds AreaOf(const Node& node) { return node.GetComponent<MeshRenderer>()->GetBounds(); }
};

// The target stands at z 3 and the range is 5. A shape placed by position is centred on the
// target: a circle of radius 2 spans 1 to 5, a rectangle of length 2 spans 2 to 4. The arrow and
// cone start at the caster and reach 5.3, and the ring's outer edge, 5.8, is that plus half its
// width.
TEST_F(CursorTest, ADangerShapeIsFullJustBeforeTheStrikeFlashesAndHidesItself) {
    GameCharacter& target = SpawnAlly(Forward * 3.f);
    struct Case {
        const char* fields;
        float south, north;
    };
    for (const Case& c : {
             Case{R"("_cursorShapeType": "Circle", "_radius": 2, "_aimMode": "Position")", 1, 5},
             Case{R"("_cursorShapeType": "Rectangle", "_length": 2, "_width": 1, "_aimMode": "Position")", 2, 4},
             Case{R"("_cursorShapeType": "Arrow", "_width": 1)", 0, 5.3f},
             Case{R"("_cursorShapeType": "Cone", "_angle": 180)", 0, 5.3f},
             Case{R"("_cursorShapeType": "Ring", "_width": 1, "_aimMode": "Self")", -5.8f, 5.8f},
         }) {
        for (const float cast : {-1.f, 0.5f}) {
            SCOPED_TRACE(fmt::format("{}, cast {}", c.fields, cast));
            // Both rounds must strike after the same second, because the checks below share their
            // times: 0.5 of casting plus 0.5 of animation, or an animation of 1 alone.
            GameCharacter& caster = SpawnDummy({}, CasterText(fmt::format(R"({}, "_range": [0, 5], "_castTime": {},
                "_aimAlwaysSeeTarget": true,
                "_dangerDisplay": "Physical", "_spawns": [{{"_animationDuration": {}, "_delay": 1}}])",
                                                                          c.fields, cast, cast > 0 ? 0.5f : 1)));
            RunFor(0.3);
            caster.ExecuteAction(AbilityOf(caster), target);
            RunFor(0.5);
            ASSERT_EQ(Shown<AbilityCursor>().size(), 1u);
            AbilityCursor& cursor = *Shown<AbilityCursor>()[0];
            const Node& fill = *cursor.GetNode().Find("Fill");
            EXPECT_NEAR(AreaOf(cursor.GetNode()).Min.z, c.south, 0.05f);
            EXPECT_NEAR(AreaOf(cursor.GetNode()).Max.z, c.north, 0.05f);
            EXPECT_LT(AreaOf(fill).Max.z, c.north - 0.3f);

            // This makes 0.98 s since the action began, just short of the strike: the fill has
            // reached the edge and its colour flashes.
            RunFor(0.48);
            EXPECT_NEAR(AreaOf(fill).Max.z, c.north, 0.05f);
            EXPECT_GT(cursor.CurrentFillColor()->g, 0.5f);
            // At 1.18 s the strike is past and the cursor must have hidden itself while its caster
            // still lives.
            RunFor(0.2);
            EXPECT_THAT(Shown<AbilityCursor>(), testing::IsEmpty());
            // Clears the origin for the next round's caster.
            caster.ForceUnspawn();
        }
    }
}

TEST_F(CursorTest, ADangerTooShortToFillStaysEmptyAndStillEnds) {
    CircleCursor& cursor = Instantiate(*GameUI::Instance().CircleDangerCursor());
    cursor.SetRadius(2);
    cursor.SetDisplayState(AbilityCursorDisplayState::Danger);
    // The shape, state and duration are all set before Display. With 0.1 s there is no time for a
    // fill, so its mesh has to be empty rather than tiny, yet the cursor must still time out.
    cursor.DangerDuration = 0.1f;
    cursor.Display(0);
    EXPECT_EQ(AreaOf(*cursor.GetNode().Find("Fill")).Size(), Vec3());
    RunFor(0.3);
    EXPECT_FALSE(cursor.GetNode().IsActiveSelf());
}

TEST_F(CursorTest, AnAimCursorHighlightsByItsShapeAndMode) {
    GameCharacter& near = SpawnTarget({0, 0, 2});
    GameCharacter& far = SpawnTarget({0, 0, 5});
    struct Case {
        const char* fields;
        float near, far;
    };
    // Characters stand at 2 and 5 on the line of aim. The arrow covers both, while FirstHit stops
    // at the nearer. The circle lands at full range and covers 4 to 6, so it misses the one at 2,
    // which also sits in the hole of the ring. The rectangle of length 3 ends before 5.
    for (const Case& c : {
             Case{R"("_cursorShapeType": "Arrow", "_width": 1)", 1, 1},
             Case{R"("_cursorShapeType": "Cone", "_angle": 60, "_highlightingMode": "FirstHit")", 1, 0},
             Case{R"("_cursorShapeType": "Circle", "_radius": 1, "_aimMode": "Position")", 0, 1},
             Case{R"("_cursorShapeType": "Ring", "_width": 1, "_aimMode": "Self")", 0, 1},
             Case{R"("_cursorShapeType": "Rectangle", "_length": 3, "_width": 1)", 1, 0},
             Case{R"("_cursorShapeType": "Arrow", "_width": 1, "_usesHighlight": false)", 0, 0},
         }) {
        SCOPED_TRACE(c.fields);
        GameCharacter& player = Aim(fmt::format(R"({}, "_range": [0, 5])", c.fields));
        EXPECT_EQ(Highlight(near), c.near);
        EXPECT_EQ(Highlight(far), c.far);

        // Passing true must take the highlight off both characters within two frames, though the
        // aim direction is unchanged.
        Controls->SetAbilityAim({0, 1}, true);
        RunFrames(2);
        EXPECT_EQ(Highlight(near) + Highlight(far), 0);
        player.ForceUnspawn();
    }
}

TEST_F(CursorTest, TheHighlightPassesOnWhenItsHolderDies) {
    GameCharacter& near = SpawnTarget({0, 0, 2});
    GameCharacter& far = SpawnTarget({0, 0, 4});
    Aim(R"("_cursorShapeType": "Arrow", "_width": 1, "_highlightingMode": "FirstHit")");
    // The first character on the line now leaves while the aim is held, so the cursor has to look
    // again without new input. The unspawned object can still be asked for its highlight.
    near.ForceUnspawn();
    RunFor(0.3);
    EXPECT_EQ(Highlight(near), 0);
    EXPECT_EQ(Highlight(far), 1);
}

TEST_F(CursorTest, AnArrowEndsWhereItsProjectileWouldStop) {
    // The room's eleven rows are centred on the origin, so X lies at z 3 with its near face at
    // 2.5, where the arrow must end. The o at z 2 is nearer but does not stop the projectile, so
    // it must not shorten the arrow.
    LoadRoom({"..^..", ".....", "..X..", "..o..", ".....", ".....", ".....", ".....", ".....", ".....", "..@.."});
    Aim(R"("_cursorShapeType": "Arrow", "_width": 1, "_range": [0, 5])",
        R"("children": {"Shot": {"base": "projectiles/hostile/orb"}},)");
    EXPECT_NEAR(Shown<ArrowCursor>().at(0)->GetComponent<BoxCollider>()->Size().z, 2.5f, 0.01f);
}

TEST_F(CursorTest, ATiledRingClosesItsGapsAndSurvivesOddSizes) {
    auto& ring = Place<TiledCircleCursor>(R"({"TiledCircleCursor": {}, "MeshRenderer": {}})");
    // Held by reference across the changes below, so the ring has to rebuild its geometry in
    // place.
    const MeshData& mesh = ring.GetComponent<MeshFilter>()->SharedMesh()->Geometry();
    // Distance between two neighbouring tiles' facing corners; it falls to zero when the fill
    // ratio is 1.
    const auto gap = [&] { return Distance(mesh.Positions[12], mesh.Positions[14]); };
    EXPECT_EQ(mesh.Indices.size(), 336u);
    EXPECT_GT(gap(), 0.5f);
    ring.SetFillRatio(1);
    EXPECT_NEAR(gap(), 0, 1e-5f);

    // A radius smaller than the thickness, no radius, and no thickness: sizes at which a division
    // by a length or radius could give NaN or infinity.
    for (const auto& [radius, thickness] : {std::pair{0.01f, 0.5f}, {0, 0.5f}, {1, 0}}) {
        ring.SetRadius(radius);
        ring.SetThickness(thickness);
        EXPECT_TRUE(std::ranges::all_of(mesh.Positions, IsFinite));
        EXPECT_TRUE(std::ranges::none_of(mesh.UVs, [](Vec2 uv) { return std::isnan(uv.x); }));
    }
}

}  // namespace
