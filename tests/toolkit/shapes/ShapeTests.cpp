/*
 * Checks the flat shapes through what they produce: the mesh in the MeshFilter and the points of
 * the LineRenderers on child nodes. Make places a shape with the renderers and outline children it
 * works with, and AreaOf turns its triangles into one signed number, so a gap, an overlap or a
 * flipped triangle changes the result. Later tests change a shape through its setters and look at
 * the same mesh, its revision or its lines again.
 */
#include "engine/particles/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "toolkit/shapes/CircleShape.h"
#include "toolkit/shapes/ConeShape.h"
#include "toolkit/shapes/RectangleShape.h"
#include "toolkit/shapes/RingShape.h"

using namespace engine;
using namespace toolkit;

namespace {

class ShapeTest : public EngineTest {
protected:
    /// `shape` is the component's member, such as `"CircleShape": {}`.
    template <class T = Shape>
    T& Make(std::string_view shape) {
        const std::string line = R"({"LineRenderer": {"material": "materials/sprite"}})";
        // A ring has two edges and so two numbered outlines; the other shapes have one.
        const std::string outlines = shape.starts_with("\"Ring")
                                         ? fmt::format(R"("Outline 0": {0}, "Outline 1": {0})", line)
                                         : R"("Outline": )" + line;
        return Place<T>(fmt::format(
            R"({{{}, "MeshFilter": {{}}, "MeshRenderer": {{"material": "materials/sprite"}}, "children": {{{}}}}})",
            shape, outlines));
    }

    static const Mesh& MeshOf(const Shape& shape) { return *shape.GetComponent<MeshFilter>()->SharedMesh(); }

    /// Triangles that face down count against it.
    static float AreaOf(const Shape& shape) {
        const MeshData& mesh = MeshOf(shape).Geometry();
        float area = 0;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.Positions.at(mesh.Indices[i + k]); };
            // The cross product of two sides is twice the triangle's area, and its y is positive
            // when the triangle faces up.
            area += Cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
        return area;
    }
};

TEST_F(ShapeTest, EveryShapeCoversItsTrueAreaFacingUp) {
    struct Case {
        const char* shape;
        int vertices, indices;
        float area;
    };
    // In each row the indices are 3 * (vertices - 2), as for a polygon cut into triangles: 32
    // vertices give 30 triangles, or 90 indices. The cone's default radius of 4 and angle of 90
    // give a quarter of Pi * 16, or Pi * 4, and an inner radius of 2 takes away Pi. The ring's
    // width lies evenly about its radius, from 4 to 6, hence Pi * (36 - 16).
    for (const Case& c : {
             Case{R"("CircleShape": {})", 32, 90, Pi},
             Case{R"("ConeShape": {"_innerRadius": 0.05})", 33, 93, Pi * 4},
             Case{R"("ConeShape": {"_innerRadius": 2})", 64, 186, Pi * 3},
             Case{R"("ConeShape": {"_angle": 0})", 3, 3, 0},
             Case{R"("RectangleShape": {"_width": 2})", 4, 6, 8},
             Case{R"("RingShape": {"_radius": 5, "_width": 2})", 116, 342, Pi * 20},
             // Beyond the buffers, a shape gets coarser and never smaller.
             Case{R"("CircleShape": {"_radius": 10})", 256, 762, Pi * 100},
             Case{R"("ConeShape": {"_radius": 40, "_angle": 180})", 256, 762, Pi * 800},
             Case{R"("ConeShape": {"_radius": 40, "_innerRadius": 1, "_angle": 180})", 256, 762, Pi * 799.5f},
         }) {
        SCOPED_TRACE(c.shape);
        const Shape& shape = Make(c.shape);
        EXPECT_EQ(std::ssize(MeshOf(shape).Vertices()), c.vertices);
        EXPECT_EQ(std::ssize(MeshOf(shape).Triangles()), c.indices);
        // One percent leaves room for straight edges: a 32-sided polygon in the unit circle has an
        // area of 3.12 against 3.14. For the cone without an angle the tolerance is 0, so its area
        // must be exactly 0.
        EXPECT_NEAR(AreaOf(shape), c.area, c.area * 0.01f);
    }
}

TEST_F(ShapeTest, OutlinesTraceTheEdgesJustAboveTheFill) {
    auto& ring = Make<RingShape>(R"("RingShape": {})");
    // The radius of 20 is held at MaxRadius, which is 16, while the width of 10 is kept. The edges
    // therefore lie at 16 - 5 = 11 and 16 + 5 = 21.
    ring.Set(20, 10);
    EXPECT_EQ(ring.Radius(), RingShape::MaxRadius);

    for (const auto& [name, radius] : {std::pair{"Outline 0", 11.f}, std::pair{"Outline 1", 21.f}}) {
        const Node& outline = *ring.GetNode().Find(name);
        const std::vector<Vec3>& points = outline.GetComponent<LineRenderer>()->Points;
        ASSERT_GE(points.size(), 128u);
        for (const Vec3& point : points) {
            // Outline points are local to the outline's node, so they are taken to world space
            // before height and radius are measured.
            const Vec3 world = outline.TransformPoint(point);
            ASSERT_NEAR(world.y, Shape::AltitudeShift, 1e-4f);
            ASSERT_NEAR(Length(Vec2(world.x, world.z)), radius, 1e-3f);
        }
    }
}

TEST_F(ShapeTest, OutlinesGoWithTheirWidthAndComeBack) {
    auto& ring = Make<RingShape>(R"("RingShape": {})");
    ring.SetOutlineWidth(-1);
    EXPECT_EQ(ring.DefaultLineRenderer(), nullptr);
    ring.SetOutlineWidth(0.05f);
    // The outlines were removed and made again within one frame. After it has run, a count of 2
    // shows that the old ones are not left beside the new.
    RunFrames();

    ASSERT_EQ(ring.GetNode().ChildCount(), 2);
    EXPECT_EQ(ring.GetNode().Child(1).Name(), "Outline 1");
    EXPECT_EQ(ring.DefaultLineRenderer()->Width, 0.05f);
}

TEST_F(ShapeTest, OnlyARealChangeRedraws) {
    auto& circle = Make<CircleShape>(R"("CircleShape": {})");
    const int revision = MeshOf(circle).Revision();
    // The step is large enough to give a different float but too small to count as a change, so
    // the mesh keeps its revision.
    circle.SetRadius(1 + 5e-7f);
    EXPECT_EQ(MeshOf(circle).Revision(), revision);
    circle.SetRadius(0);
    // Even without a radius one triangle remains, shrunk to a point.
    EXPECT_EQ(MeshOf(circle).Vertices().size(), 3u);

    auto& cone = Make<ConeShape>(R"("ConeShape": {})");
    // NaN leaves a value as it was: with the radius still 4, an angle of 45 gives Pi * 16 / 8 = Pi
    // * 2.
    cone.Set(NaN, NaN, 45);
    EXPECT_NEAR(AreaOf(cone), Pi * 2, 0.02f);
}

TEST_F(ShapeTest, ARectangleOnItsEdgeReachesForwardAlongItsDirectionLine) {
    auto& rectangle = Make<RectangleShape>(R"("RectangleShape": {})");
    rectangle.SetDrawDirection(true);
    // Set comes after the direction line is switched on, so the line has to follow the new length.
    // On its edge the rectangle runs from 0 to 6 along z rather than lying about its origin.
    rectangle.Set(6, 1, true);
    EXPECT_EQ(MeshOf(rectangle).GetBounds().Min.z, 0);
    EXPECT_EQ(MeshOf(rectangle).GetBounds().Max.z, 6);

    const Node& line = *rectangle.GetNode().Find(Shape::DirectionLine);
    EXPECT_NEAR(line.TransformPoint(line.GetComponent<LineRenderer>()->Points.at(1)).z, 6, 1e-4f);
    rectangle.SetDrawDirection(false);
    // The line must be out of reach at once, without a frame in between.
    EXPECT_EQ(rectangle.GetNode().Find(Shape::DirectionLine), nullptr);
}

TEST_F(ShapeTest, ACopyHasAMeshAndAColourOfItsOwn) {
    auto& first = Make<CircleShape>(R"("CircleShape": {})");
    first.SetFillColor(Color::Black);
    CircleShape& second = Instantiate(first);
    // Were the mesh shared, this would give the first circle four times its area.
    second.SetRadius(2);
    second.SetFillColor(Color::Clear);

    EXPECT_NEAR(AreaOf(first), Pi, 0.05f);
    EXPECT_EQ(first.FillColor(), Color::Black);
    // Colouring a shape must not write into the shared default material.
    EXPECT_EQ(Material::Default()->GetColor(), Color::White);
}

}  // namespace
