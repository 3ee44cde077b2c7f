#pragma once

#include <list>

#include "engine/render/device/GpuResource.h"
#include "engine/render/materials/Shader.h"

namespace engine {

/// The matrices of one draw: the place and the bones of each copy of its mesh.
inline constexpr int MaxMatrices = 64;
inline constexpr int MaxLamps = 4;

/// What every shader knows of the view being drawn. It mirrors the block in the shaders' prelude.
struct FrameUniforms {
    Mat4 ViewProjection{1}, ShadowMatrix{1};
    Vec4 Eye, ToEye{0, 0, -1, 0}, RimSide{0, 1, 0, 0};
    Vec4 ToSun{0, 1, 0, 0}, Halfway{0, 1, 0, 0};
    Color SunColor, AmbientSky, AmbientEquator, AmbientGround, FogColor;
    /// The place and the range.
    Vec4 LampPlaces[MaxLamps];
    Color LampColors[MaxLamps];
    Vec2 TargetSize{1};
    float FogStart = 0, FogDensity = 0;
    float Time = 0, LampCount = 0, CookieScale = 0, Padding = 0;
};

/// What the renderer adds to a material's keywords.
struct ProgramFeatures {
    bool operator==(const ProgramFeatures&) const = default;

    bool IsMesh = false, Shadows = false, Cookie = false, DepthOnly = false;
};

/// Every set of features that the renderer may ask for: shadows and cookies fall on what it lights, cookies only on
/// meshes, and the shadow map draws depth alone.
inline constexpr ProgramFeatures AllProgramFeatures[] = {
    {},
    {.IsMesh = true},
    {.IsMesh = true, .Shadows = true},
    {.IsMesh = true, .Cookie = true},
    {.IsMesh = true, .Shadows = true, .Cookie = true},
    {.Shadows = true},
    {.DepthOnly = true},
    {.IsMesh = true, .DepthOnly = true},
};

/// A shader compiled for one set of keywords and features.
struct Program : GpuResource {
    /// The texture units that the renderer's own samplers use; properties take those after.
    enum Unit { ShadowUnit, CookieUnit, BackdropUnit, FirstPropertyUnit };
    struct Uniform {
        PropertyId Id;
        int Location = 0;
        unsigned Type = 0;
    };

    /// Leaves `Name` 0, and says why in `Complaints`, when the shader does not compile.
    Program(const Shader& shader, std::vector<std::string> keywords, ProgramFeatures features);
    ~Program();

    const std::vector<std::string> Keywords;
    const ProgramFeatures Features;
    unsigned Name = 0;
    std::vector<Uniform> Properties;
    int MatricesLocation = -1, MatricesPerCopyLocation = -1, TexelSizeLocation = -1;
    bool ReadsBackdrop = false;
    /// Each of the compiler's complaints on a line, after the file and line that it is about.
    std::string Complaints;

private:
    void FindUniforms();
};

/// The programs of one shader.
struct ShaderPrograms {
    /// Logs an error when the program does not compile.
    const Program& Get(const Shader& shader, const std::vector<std::string>& keywords, ProgramFeatures features);

private:
    std::list<Program> _programs;
};

}  // namespace engine
