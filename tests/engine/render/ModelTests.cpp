/*
 * Turns short JSON descriptions of parts into meshes and bone nodes, then checks them by geometry,
 * colour and error text. Build wraps one part in a whole model and loads it, so a case states just
 * the part that matters. The bone test places a node instead, since it looks at the tree that the
 * model's bones become. Expected volumes come from the formulas for the solids, not from stored
 * meshes.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Model.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ModelTest : public EngineTest {
protected:
    const Model& Build(std::string_view part) {
        // The part becomes entry 0 of the list, which is why an error path begins with "parts.0".
        return Load<Model>(fmt::format(R"({{"type": "Model", "detail": 4, "occlusion": 0, "parts": [{}]}})", part));
    }
};

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardAndHasItsVolume) {
    // Sizes are full widths: the ellipsoid has Pi / 6 * 1 * 2 * 3 = Pi. Two cuts leave a quarter
    // of 4 * Pi / 3, the mirrored ball counts Pi / 6 twice, and the symmetric outline doubles a
    // triangle of area 0.5. A capsule's length includes its round ends, so 2 leaves a straight
    // part of 1.
    const std::pair<const char*, float> cases[] = {
        {R"({"ball": [1, 2, 3], "axis": "z"})", Pi},
        {R"({"ball": 2, "cut": {"y": [0, null], "x": [null, 0]}})", Pi / 3},
        {R"({"ball": 1, "at": [2, 0, 0], "mirror": true, "bands": ["#000000", "#FFFFFF"]})", Pi / 3},
        {R"({"box": [1, 2, 3], "round": 0})", 6},
        {R"({"box": [1, 2, 3], "round": 0.1})", 5.95f},
        {R"({"cylinder": [2, 1], "round": 0, "axis": "x"})", Pi},
        {R"({"capsule": [1, 2]})", Pi / 4 + Pi / 6},
        {R"({"torus": [2, 0.5]})", Pi * Pi / 8},
        {R"({"lathe": [[0, 3], [1, 0]]})", Pi},
        {R"({"tube": [[0, 0, 0, 0.5], [0, 1, 0]], "flat": 0.5})", (Pi / 4 + Pi / 6) / 2},
        {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "straight": true, "thickness": 1, "round": 0})",
         3},
        {R"({"extrude": [[0, 2], [1, 0], [0, 1]], "symmetric": true, "straight": true, "thickness": 1, "round": 0,
             "axis": "z"})",
         1}};
    for (const auto& [part, expected] : cases) {
        const MeshData& mesh = Build(part).Geometry();
        float volume = 0;
        int turnedInward = 0;
        Vec3 openings;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.Positions[mesh.Indices[i + k]]; };
            const Vec3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
            // The signed volume of the tetrahedron from the origin to this triangle. Over a closed
            // surface what lies outside the solid cancels out; faces wound inward would make the
            // sum negative.
            volume += Dot(corner(0), facing) / 6;
            // On a closed surface these vectors add up to zero, while a missing triangle leaves a
            // remainder.
            openings += facing;
            // A triangle without area fails here too, as its product is 0.
            for (int k = 0; k < 3; ++k) turnedInward += Dot(mesh.Normals[mesh.Indices[i + k]], facing) <= 0;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << part;
        EXPECT_LT(Length(openings), 0.001f) << part;
        EXPECT_EQ(turnedInward, 0) << part;
    }
}

TEST_F(ModelTest, BonesBecomeUnturnedNodesThatATemplateCanAddTo) {
    Node& node = Place(R"({
        "model": {"scale": 2, "parts": [{"bone": "Body", "at": [0, 1, 0], "rotation": [0, 90, 0]},
            {"on": "Body", "bone": "Leg", "mirror": true, "tube": [[1, 0, 0], [2, 0, 0]], "copies": [{}, {"at": [0, 0, -1]}]},
            {"bones": ["Tail1", "Tail2"], "tube": [[0, 0, -1], [0, 0, -2], [0, 0, -3]]}]},
        "children": {"Body": {"children": {"Hat": {}}}}})");

    // Tube points are in the model's space, even on Body: (1, 0, 0) shifted by the second copy is
    // (1, 0, -1), the L side negates x, and the scale of 2 gives (-2, 0, -2).
    EXPECT_TRUE(Approximately(node.Find("Body/Leg2L")->Position(), {-2, 0, -2}));
    EXPECT_TRUE(Approximately(node.Find("Body/Leg1R")->Forward(), Forward));
    EXPECT_TRUE(Approximately(node.Find("Tail1/Tail2")->Position(), {0, 0, -4}));
    EXPECT_TRUE(Approximately(node.Find("Body/Hat")->Position(), {0, 2, 0}));
    // Body, two copies of Leg with two sides each, and two tail bones. Hat comes from the template
    // and is no bone.
    EXPECT_EQ(node.GetComponent<MeshRenderer>()->Bones().size(), 7u);
    EXPECT_EQ(node.GetComponent<MeshRenderer>()->Bones()[0], node.Find("Body"));
}

TEST_F(ModelTest, AUsersPaletteRecoloursAUsedModel) {
    Content::Define("bead",
                    R"({"type": "Model", "palette": {"glass": "#FF0000"}, "parts": [{"ball": 1, "color": "glass"}]})");
    EXPECT_EQ(Build(R"({"use": "bead"})").Geometry().Colors[0], Color32(255, 0, 0, 255));
    EXPECT_EQ(Build(R"({"use": "bead", "palette": {"glass": "#00FF00"}})").Geometry().Colors[0],
              Color32(0, 255, 0, 255));
}

TEST_F(ModelTest, AMistakeNamesThePartAndTheRemedy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": {"Eye": {"ball": 1, "colour": "#000000"}}})",
         R"(parts.0.parts.Eye: there is no member "colour" (did you mean "color"?))"},
        {R"({"ball": 1, "color": "shel", "palette": {"shell": "#000000"}})", R"(did you mean "shell")"},
        {R"({"ball": 1, "box": 1})", "a part has one shape"},
        {R"({"tube": [[0, 0], [1, 1, 1]]})", "expected 3 numbers"},
        {R"({"on": "Head"})", "no earlier part made the bone"},
        {R"({"bone": "Spike", "ring": 64})", "at most 63 bones"}};
    for (const auto& [part, complaint] : cases) {
        ExpectError(complaint);
        Build(part);
    }
}

}  // namespace
