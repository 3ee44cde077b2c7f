/*
 * Sets up and refreshes a figure's mesh and its outlines. Initialize makes the mesh, finds or adds
 * the renderers, adopts or creates the outline children and ends in Redraw, which has the subclass
 * Draw into one shared buffer and copies out just the lengths that the subclass reports. Redraw in
 * turn calls Initialize while there is no mesh, so sizes may be set before OnCreate has run.
 */
#include "toolkit/shapes/Shape.h"

#include <algorithm>

#include "engine/particles/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace toolkit {

using namespace engine;

namespace {

const std::string OutlineName = "Outline";

}  // namespace

void Shape::Buffers::SetTriangle(int triangle, int a, int b, int c) {
    std::ranges::copy(std::array{a, b, c}, Indices.begin() + 3 * triangle);
}

void Shape::Describe(Type<Shape>& type) {
    type.Field("_outlineWidth", &Shape::_outlineWidth);
}

// Defined here, where Mesh is a complete type, as the unique_ptr that holds it needs.
Shape::Shape() = default;
Shape::~Shape() = default;

std::optional<Color> Shape::FillColor() const {
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    const Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material ? std::optional(material->GetColor()) : std::nullopt;
}

void Shape::SetFillColor(std::optional<Color> color) {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!color || !renderer) return;
    if (Material* material = renderer->OwnMaterial()) material->SetColor(*color);
}

std::optional<Color> Shape::OutlineColor() const {
    const LineRenderer* line = DefaultLineRenderer();
    const Material* material = line ? line->SharedMaterial() : nullptr;
    return material ? std::optional(material->GetColor()) : std::nullopt;
}

void Shape::SetOutlineColor(std::optional<Color> color) {
    if (!color) return;
    // Initialize collects the outlines; before it there would be none to colour.
    if (!_mesh) Initialize();
    for (LineRenderer* line : _lineRenderers) line->StartColor = line->EndColor = *color;
}

void Shape::SetOutlineWidth(float width) {
    _outlineWidth = width;
    // Sets up again when outlines are wanted but absent, or present but no longer wanted. The
    // width is stored first because the setup reads it.
    if (!_mesh || _lineRenderers.empty() == (width > 0)) Initialize();
    for (LineRenderer* line : _lineRenderers) line->Width = width;
}

LineRenderer* Shape::DefaultLineRenderer() const {
    return _lineRenderers.empty() ? nullptr : _lineRenderers.front().Get();
}

Quat Shape::OutlineInverseRotation() const {
    const LineRenderer* line = DefaultLineRenderer();
    return line ? Inverse(line->GetNode().LocalRotation()) : Quat();
}

void Shape::Initialize() {
    // Must exist before the Redraw below, which would otherwise call back here without end.
    if (!_mesh) _mesh = std::make_unique<Mesh>();
    _meshFilter = GetNode().GetOrAddComponent<MeshFilter>();
    _meshFilter->SetSharedMesh(_mesh.get());
    _meshRenderer = GetNode().GetOrAddComponent<MeshRenderer>();
    _meshRenderer->CastShadows = _meshRenderer->ReceiveShadows = false;
    UpdateOutlineSetup();
    Redraw();
}

void Shape::UpdateOutlineSetup() {
    _lineRenderers.clear();
    // The order of the children, not the number in a name, decides which border each one draws.
    for (Node* child : GetNode().Children()) {
        LineRenderer* line = child->GetComponent<LineRenderer>();
        if (line && child->IsActiveSelf() && child->Name().starts_with(OutlineName)) _lineRenderers.push_back(line);
    }

    // Written this way round, the test also takes not-a-number as no outline.
    if (!(_outlineWidth > 0)) {
        for (LineRenderer* line : std::exchange(_lineRenderers, {})) {
            // Inactive at once, so that a width set later in this frame does not adopt it.
            line->GetNode().SetActive(false);
            line->GetNode().Destroy();
        }
        return;
    }

    if (std::ssize(_lineRenderers) != BordersLengthCount()) CreateOutlines();
    for (LineRenderer* line : _lineRenderers) {
        line->GetNode().SetLocalRotation(Euler(90, 0, 0));
        line->GetNode().SetLocalPosition(Up * AltitudeShift);
        line->Loop = true;
        line->WorldSpace = false;
        line->Facing = Ribbon::FacingType::Local;
        line->CastShadows = line->ReceiveShadows = false;
        line->Width = _outlineWidth;
    }
}

void Shape::CreateOutlines() {
    _lineRenderers.clear();
    const int count = BordersLengthCount();
    for (int i = 0; i < count; ++i) {
        Node& node = Node::Create(count < 2 ? OutlineName : OutlineName + " " + std::to_string(i), &GetNode());
        _lineRenderers.push_back(node.AddComponent<LineRenderer>());
    }
}

void Shape::Redraw() {
    if (!_mesh) return Initialize();

    // Static, so drawing must stay on one thread. Points of an earlier, larger shape may remain
    // past the current lengths.
    static Buffers buffers;
    Draw(buffers);

    if (_meshRenderer->SharedMaterial()) {
        MeshData& mesh = _mesh->Edit();
        mesh.Positions.assign(buffers.Vertices.begin(), buffers.Vertices.begin() + VerticesLength());
        mesh.UVs.assign(buffers.UVs.begin(), buffers.UVs.begin() + VerticesLength());
        mesh.Indices.assign(buffers.Indices.begin(), buffers.Indices.begin() + IndicesLength());
        mesh.Normals.assign(mesh.Positions.size(), Up);
    }

    const Quat toOutline = OutlineInverseRotation();
    for (int i = 0; i < std::ssize(_lineRenderers); ++i) {
        LineRenderer& line = *_lineRenderers[i];
        if (!line.SharedMaterial()) continue;
        line.Points.assign(buffers.Borders[i].begin(), buffers.Borders[i].begin() + GetBordersLength(i));
        // The outline's node is turned a quarter about x, so the points are turned back first to
        // land on the fill's edge.
        for (Vec3& point : line.Points) point = toOutline * point;
    }
}

bool Shape::Resize(float& size, float value) {
    if (!Differs(size, value)) return false;
    size = value;
    Redraw();
    return true;
}

int Shape::PointsAlong(float length, float spacing, int min, int max) {
    // A length of 7.23 at spacing 1 gives 8 points. At the maximum the gaps grow beyond the
    // spacing instead.
    return std::clamp(CeilToInt(length / spacing), min, max);
}

void Shape::SetDirectionLine(bool shown, float from, float to) {
    Node* node = GetNode().Find(DirectionLine);
    if (!shown) {
        if (node) node->DestroyNow();
        return;
    }
    if (!node && DefaultLineRenderer()) {
        // Copies the first outline for its look; with neither an outline nor an earlier line,
        // nothing is shown.
        node = &DefaultLineRenderer()->GetNode().Instantiate({.Parent = &GetNode()});
        // The new name does not start with Outline, so UpdateOutlineSetup will not adopt the line
        // as a border.
        node->SetName(DirectionLine);
    }
    if (LineRenderer* line = node ? node->GetComponent<LineRenderer>() : nullptr) {
        line->Loop = false;
        // For an upright node this is the y axis, which the outline's quarter turn about x lays
        // along forward.
        line->Points = {GetNode().Up() * from, GetNode().Up() * to};
    }
}

}  // namespace toolkit
