#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/GpuMesh.h"
#include "engine/render/device/Programs.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/RenderTexture.h"

namespace engine {

/// Turns batches and whole-picture passes into calls on the device.
class Painter {
public:
    /// What holds for all the batches of a pass.
    struct Pass {
        /// `IsMesh` is filled in for each batch.
        ProgramFeatures Features;
        bool IgnoresDepth = false;
        /// Where a shader that reads the backdrop finds it.
        const RenderTexture* Backdrop = nullptr;
        /// Above 0, these stencil bits are set to `Mark` wherever a pixel is drawn.
        int MarkBits = 0, Mark = 0;
    };

    Painter();
    ~Painter();

    void SetTarget(unsigned framebuffer, int width, int height);
    void SetTarget(const RenderTexture& target);
    void Clear(std::optional<Color> color, bool depth, bool stencil);
    void SetFrame(const FrameUniforms& frame);
    /// For drawing in pixels of the target, with the light as it was.
    void SetPixelFrame();

    /// Sends a list's geometry to the device, for `Draw`.
    void Load(const DrawList& list, const Batcher& batcher);
    void Draw(const Batch& batch, const Pass& pass);

    void Blit(const Texture& source, const RenderTexture& destination, const Material* material);
    /// Covers a part of the target, from 0 to 1.
    void Fill(const DrawStyle& style, const Rect& area = {0, 0, 1, 1}, Color color = Color::White);
    /// The material of a shader in shaders/passes.
    Material& PassMaterial(std::string_view name);

    Graphics::Statistics Count;

private:
    static const Program& ProgramOf(const DrawStyle& style, ProgramFeatures features);
    void Use(const Program& program, const DrawStyle& style);
    void SetState(const DrawStyle& style, const Pass& pass, bool mirrored);
    void BlurBackdrop(const RenderTexture& source, float intensity);

    unsigned _frameBlock = 0;
    FrameUniforms _frame;
    Vec2 _targetSize{1};
    GpuMesh _stream, _quad;
    std::span<const Vec4> _rows;
    std::array<RenderTexture, 4> _blurSteps;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> _passMaterials;
};

/// Gives a scratch target that size, unless it has it.
void EnsureSize(RenderTexture& target, int width, int height);

}  // namespace engine
