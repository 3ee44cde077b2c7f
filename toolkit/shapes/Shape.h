#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace toolkit {

/// A filled figure that lies flat in its node's plane, with outlines just above it. It redraws only when a size really
/// changes, so callers may set sizes every frame. One too large for the buffers keeps its size and gets coarser.
///
/// A template gives the outlines their look with children named "Outline" ("Outline 0" and "Outline 1" for two).
class Shape : public engine::Component {
public:
    static constexpr int MaxVertices = 1024;
    static constexpr int MaxIndices = 4096;
    static constexpr int MaxBorders = 16;
    static constexpr int MaxBorderPoints = 256;
    /// The lift of the outlines.
    static constexpr float AltitudeShift = 0.01f;
    static constexpr const char* DirectionLine = "DirectionLine";

    static void Describe(engine::Type<Shape>& type);
    Shape();
    ~Shape() override;

    virtual int VerticesLength() const = 0;
    virtual int IndicesLength() const = 0;
    virtual int BordersLengthCount() const { return 1; }
    virtual int GetBordersLength(int /*index*/) const { return VerticesLength(); }

    /// Absent without a material. Setting nothing changes nothing.
    std::optional<engine::Color> FillColor() const;
    void SetFillColor(std::optional<engine::Color> color);
    /// The colour of the first outline's material, which the colour that is set tints.
    std::optional<engine::Color> OutlineColor() const;
    void SetOutlineColor(std::optional<engine::Color> color);
    /// 0 or less removes the outlines.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);

    engine::LineRenderer* DefaultLineRenderer() const;
    /// Takes a point of the fill into the outlines' own space.
    engine::Quat OutlineInverseRotation() const;

    void Initialize();
    void UpdateOutlineSetup();
    void Redraw();

protected:
    /// Scratch space that all shapes share.
    struct Buffers {
        /// Writes the triangle with that number.
        void SetTriangle(int triangle, int a, int b, int c);

        std::array<engine::Vec3, MaxVertices> Vertices;
        std::array<engine::Vec2, MaxVertices> UVs;
        std::array<int, MaxIndices> Indices;
        /// In the fill's space.
        std::array<std::array<engine::Vec3, MaxBorderPoints>, MaxBorders> Borders;
    };

    virtual void Draw(Buffers& buffers) const = 0;

    static bool Differs(float a, float b) { return !(std::abs(a - b) < 1e-6f); }
    /// Stores a size and redraws, unless it is as good as the old one. Answers whether it did.
    bool Resize(float& size, float value);
    /// How many points an arc needs so that none is further than `spacing` from the next.
    static int PointsAlong(float length, float spacing, int min, int max);
    /// Shows or removes a line along the shape's axis, between those distances.
    void SetDirectionLine(bool shown, float from, float to);

private:
    void OnCreate() override { Initialize(); }
    void CreateOutlines();

    float _outlineWidth = 0.15f;

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
    /// Null until the shape is set up.
    std::unique_ptr<engine::Mesh> _mesh;
};

}  // namespace toolkit
