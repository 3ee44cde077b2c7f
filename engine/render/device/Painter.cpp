/*
 * Turns batches, full-target quads and the backdrop blur into GL calls. A caller picks a target,
 * then sets the frame, because SetFrame stamps the current target's size into the uniform block,
 * and then loads a list and draws its batches. A draw chooses a program, gives it its properties
 * and textures, and sets the blend, depth, cull, stencil and scissor state afresh, so it does not
 * inherit these from the draw before. _frame mirrors what the uniform block holds, which lets a
 * pass that works in pixels put the view back afterwards.
 */
#include "engine/render/device/Painter.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/Content.h"
#include "engine/render/device/GpuTexture.h"
#include "engine/render/device/StyleValues.h"
#include "engine/render/textures/Sprite.h"

namespace engine {
namespace {

const PropertyId MainTexId("_MainTex"), IntensityId("_Intensity"), StepId("_Step");
const PropertyId SrcBlendId("_SrcBlend"), DstBlendId("_DstBlend"), ZWriteId("_ZWrite"), ZTestId("_ZTest"),
    CullId("_Cull"), ColorMaskId("_ColorMask"), StencilId("_Stencil"), StencilCompId("_StencilComp"),
    StencilOpId("_StencilOp");

/// At intensity 1, the step of the backdrop's blur as a share of the picture's width.
constexpr float BlurStep = 0.15f;

// In the order of our enumerations.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_NEVER,   GL_LESS,     GL_EQUAL,
                                  GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL};
constexpr GLenum StencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};

// States come from numbers in materials, cast without a check, so the index is held inside the
// table. A Comparison of 12 reads the last entry, GL_GEQUAL, and a negative one turns into a huge
// unsigned number and ends there too.
template <class State, std::size_t Size>
GLenum Translate(const GLenum (&table)[Size], State state) {
    return table[std::min(static_cast<std::size_t>(state), Size - 1)];
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void BindTexture(int unit, const Texture& texture) {
    GpuTexture& gpu = texture.Gpu();
    gpu.Bind(unit, texture.Filter, texture.Wrap);
}

}  // namespace

// Sizes below 1 count as 1 in the comparison, so halving a target that is 1 pixel wide asks for 0
// and is still met by a scratch target of width 1.
void EnsureSize(RenderTexture& target, int width, int height) {
    if (target.Width() != std::max(width, 1) || target.Height() != std::max(height, 1)) target.Resize(width, height);
}

Painter::Painter() {
    glGenBuffers(1, &_frameBlock);
    // A program's uniform blocks start at binding point 0, so the Frame block of every program
    // reads this buffer without being assigned to it.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameBlock);
    glDisable(GL_DITHER);
}

Painter::~Painter() {
    glDeleteBuffers(1, &_frameBlock);
}

// Only records the size; the shaders see it after the next SetFrame. The scissor test goes off
// because the last draw may have left a clip that was meant for another target.
void Painter::SetTarget(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    _targetSize = Vec2(width, height);
}

void Painter::SetTarget(const RenderTexture& target) {
    SetTarget(target.Gpu().Framebuffer, target.Width(), target.Height());
}

// glClear obeys the scissor box and the write masks, and SetState may have left any of them
// narrowed, so they are all opened first.
void Painter::Clear(std::optional<Color> color, bool depth, bool stencil) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glDepthMask(true);
    glStencilMask(0xFF);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (stencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void Painter::SetFrame(const FrameUniforms& frame) {
    _frame = frame;
    _frame.TargetSize = _targetSize;
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof _frame, &_frame, GL_STREAM_DRAW);
}

void Painter::SetPixelFrame() {
    FrameUniforms frame = _frame;
    // Puts the origin at the lower left corner with one unit per pixel: on a target 200 wide, x =
    // 50 lands at 2 * 50 / 200 - 1 = -0.5.
    frame.ViewProjection = glm::ortho(0.f, _targetSize.x, 0.f, _targetSize.y);
    // Without its z term the matrix gives every vertex a clip depth of 0, so the near and far
    // planes cut nothing away.
    frame.ViewProjection[2][2] = 0;
    frame.FogDensity = 0;
    frame.Time = Time::RealNow();
    SetFrame(frame);
}

void Painter::Load(const DrawList& list, const Batcher& batcher) {
    _stream.Upload(list.Vertices(), batcher.Indices());
    // This is a view and not a copy: the batcher must stay alive and must not be rebuilt until the
    // last Draw of this list.
    _rows = batcher.Rows();
}

// The sign of the batch's IndexCount picks the path: negative draws the item's whole mesh with the
// mesh's own indices, zero draws nothing, and a positive count draws that range of the indices
// sent by Load. Items without a shape take their vertices from the stream as well.
void Painter::Draw(const Batch& batch, const Pass& pass) {
    const DrawList::Item& item = *batch.Item;
    ProgramFeatures features = pass.Features;
    features.IsMesh = item.Shape != nullptr;
    features.Shadows &= item.Options.ReceivesShadows;
    features.Cookie &= features.IsMesh;
    const Program& program = ProgramOf(item.Style, features);
    if (program.Name == 0 || batch.IndexCount == 0) return;
    // The blur has to come before Use and SetState, since its own blits change the program, the
    // textures and the state. It restores the target and the frame itself.
    if (program.ReadsBackdrop && pass.Backdrop) {
        const PropertyBlock::Entry* intensity = FindProperty(item.Style, IntensityId);
        BlurBackdrop(*pass.Backdrop, intensity ? intensity->Numbers.x : 0);
    }

    Use(program, item.Style);
    SetState(item.Style, pass, batch.Mirrored);
    const GpuMesh& vertices = item.Shape ? item.Shape->Gpu() : _stream;
    const bool wholeMesh = batch.IndexCount < 0;
    vertices.Bind(wholeMesh ? vertices : _stream);
    if (item.Shape) {
        glUniform1i(program.MatricesPerCopyLocation, item.MatrixCount);
        // A matrix takes three Vec4 rows, so a full batch of 64 sends 192. The cap keeps the
        // upload within the array that the shader declares.
        glUniform4fv(program.MatricesLocation, std::min(batch.MatrixCount, MaxMatrices) * 3, &_rows[batch.FirstRow].x);
    }
    const int count = wholeMesh ? static_cast<int>(item.Shape->Triangles().size()) : batch.IndexCount;
    // GL wants a byte offset into the bound index buffer here: a first index of 300 becomes 1200.
    const std::size_t offset = wholeMesh ? 0 : batch.FirstIndex * sizeof(int);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset), batch.Copies);
    ++Count.DrawCalls;
    Count.Triangles += count / 3 * batch.Copies;
}

// Leaves the destination as the current target, so a caller that goes on drawing elsewhere must
// set its own target again. A material without a shader falls back to the plain copy.
void Painter::Blit(const Texture& source, const RenderTexture& destination, const Material* material) {
    SetTarget(destination);
    Fill({.Surface = material && material->GetShader() ? material : &PassMaterial("copy"), .Picture = &source});
}

void Painter::Fill(const DrawStyle& style, const Rect& area, Color color) {
    if (!style.Surface || !style.Surface->GetShader()) return;
    const Program& program = ProgramOf(style, {});
    if (program.Name == 0) return;
    // SetPixelFrame overwrites _frame, so the view is saved here and put back after the quad. Both
    // early returns come before this, while nothing has changed yet.
    const FrameUniforms before = _frame;
    SetPixelFrame();
    // Area is in shares of the target: with a minimum of 0.25 and a size of 0.5 on a target 200
    // wide, uv 1 falls at (0.25 + 0.5) * 200 = 150 pixels.
    const auto corner = [&](Vec2 uv) {
        return Vertex{Vec3((area.Min() + area.Size() * uv) * _targetSize, 0), uv, color};
    };
    // The corners run clockwise, which SetState treats as the front, so the default back-face
    // culling keeps the quad.
    const Vertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    constexpr int indices[] = {0, 1, 2, 0, 2, 3};
    // No Bind follows, so the draw below depends on the upload leaving the quad's buffers bound.
    _quad.Upload(corners, indices);
    Use(program, style);
    SetState(style, {.IgnoresDepth = true}, false);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++Count.DrawCalls;
    Count.Triangles += 2;
    SetFrame(before);
}

// Materials are made on first request and kept, so values set on one, such as the blur's step,
// last until they are set again. The map holds pointers, which keeps the returned reference good
// while other names are added.
Material& Painter::PassMaterial(std::string_view name) {
    auto found = _passMaterials.find(name);
    if (found == _passMaterials.end()) found = _passMaterials.emplace(name, std::make_unique<Material>()).first;
    Material& material = *found->second;
    if (!material.GetShader()) material.SetShader(&Content::Load<Shader>("shaders/passes/" + found->first));
    return material;
}

const Program& Painter::ProgramOf(const DrawStyle& style, ProgramFeatures features) {
    const Shader& shader = *style.Surface->GetShader();
    return shader.Programs().Get(shader, style.Surface->Keywords(), features);
}

// Walks the program's own list of properties, so a value that the shader does not use is never
// looked up. One that nobody gives is sent as zeros, and a sampler without a picture gets
// Texture::White().
void Painter::Use(const Program& program, const DrawStyle& style) {
    glUseProgram(program.Name);
    int unit = Program::FirstPropertyUnit;
    for (const Program::Uniform& uniform : program.Properties) {
        const PropertyBlock::Entry* entry = FindProperty(style, uniform.Id);
        const Vec4 value = entry ? entry->Numbers : Vec4();
        switch (uniform.Type) {
            case GL_FLOAT: glUniform1fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &value.x); break;
            case GL_SAMPLER_2D: {
                const Texture* texture = entry && entry->Picture ? entry->Picture.Get() : &Texture::White();
                if (uniform.Id == MainTexId) {
                    // The draw's own picture wins over the material's, which is how many sprites
                    // can share one material. The texel size below follows whichever was chosen.
                    if (style.Picture) texture = style.Picture;
                    glUniform2f(program.TexelSizeLocation, 1.f / texture->Width(), 1.f / texture->Height());
                }
                BindTexture(unit, *texture);
                // Samplers take units in the order of the list, from 3 upward, because units 0 to
                // 2 belong to the shadow map, the cookie and the backdrop.
                glUniform1i(uniform.Location, unit++);
                break;
            }
        }
    }
}

void Painter::SetState(const DrawStyle& style, const Pass& pass, bool mirrored) {
    const BlendFactor source = StateOf(style, SrcBlendId, BlendFactor::One);
    const BlendFactor destination = StateOf(style, DstBlendId, BlendFactor::Zero);
    // One and Zero simply replace what is there, so blending can be off for that pair.
    Switch(GL_BLEND, source != BlendFactor::One || destination != BlendFactor::Zero);
    // Alpha ignores the style's factors and builds up coverage instead: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(Translate(BlendFactors, source), Translate(BlendFactors, destination), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);

    // With the test off GL writes no depth either, whatever the mask below says.
    Switch(GL_DEPTH_TEST, !pass.IgnoresDepth);
    glDepthFunc(Translate(Comparisons, StateOf(style, ZTestId, Comparison::LessEqual)));
    glDepthMask(StateOf(style, ZWriteId, true));

    const CullMode cull = StateOf(style, CullId, CullMode::Back);
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // A mirroring matrix reverses the winding on screen, so the front side is swapped with it;
    // otherwise culling would drop the visible faces.
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    StencilState stencil = style.Stencil.value_or(
        StencilState{StateOf(style, StencilId, 0), StateOf(style, StencilCompId, Comparison::Always),
                     StateOf(style, StencilOpId, StencilOp::Keep), StateOf(style, ColorMaskId, true)});
    const bool usesStencil = stencil.Test != Comparison::Always || stencil.Pass != StencilOp::Keep;
    // A draw with stencil settings of its own keeps them and leaves no mark. For the others the
    // write mask confines the mark to its bits: with MarkBits and Mark both 4, a stored 3 becomes
    // 7.
    const bool marks = pass.MarkBits > 0 && !usesStencil;
    if (marks) stencil = {pass.Mark, Comparison::Always, StencilOp::Replace, stencil.WritesColor};
    Switch(GL_STENCIL_TEST, usesStencil || marks);
    glStencilFunc(Translate(Comparisons, stencil.Test), stencil.Reference, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, Translate(StencilOps, stencil.Pass));
    glStencilMask(marks ? pass.MarkBits : 0xFF);
    glColorMask(stencil.WritesColor, stencil.WritesColor, stencil.WritesColor, stencil.WritesColor);

    Switch(GL_SCISSOR_TEST, style.Clip.has_value());
    if (style.Clip) {
        // Both edges are rounded, not the width, so clips that share an edge meet without a gap:
        // 10.4 to 20.6 becomes 10 to 21. A reversed clip gets size 0, since glScissor rejects
        // negative sizes.
        const glm::ivec2 low(glm::round(glm::clamp(style.Clip->Min(), Vec2(), _targetSize)));
        const glm::ivec2 high(glm::round(glm::clamp(style.Clip->Max(), Vec2(), _targetSize)));
        glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    }
}

void Painter::BlurBackdrop(const RenderTexture& source, float intensity) {
    // Halved three times, then spread along each axis.
    const RenderTexture* from = &source;
    // Each step reads the one before: 800 by 600 goes to 400 by 300, 200 by 150 and 100 by 75.
    for (RenderTexture& step : std::span(_blurSteps).first(3)) {
        EnsureSize(step, from->Width() / 2, from->Height() / 2);
        Blit(*from, step, nullptr);
        from = &step;
    }
    // A target cannot be read while it is drawn to, so the sideways pass goes into a fourth one
    // and the upright pass comes back into the third.
    RenderTexture &small = _blurSteps[2], &other = _blurSteps[3];
    EnsureSize(other, small.Width(), small.Height());
    Material& spread = PassMaterial("spread");
    spread.SetVector(StepId, {intensity * BlurStep, 0, 0, 0});
    Blit(small, other, &spread);
    // The aspect ratio makes both spreads equally long in pixels: at 800 by 600 and intensity 1
    // the step is 0.2 of the height, 120 pixels, the same as 0.15 of the width.
    spread.SetVector(StepId, {0, intensity * BlurStep * source.Width() / source.Height(), 0, 0});
    Blit(other, small, &spread);

    BindTexture(Program::BackdropUnit, small);
    SetTarget(source);
    // The blits left the size of a small step in the uniform block, so the frame is sent again
    // once the source is the target. The backdrop must therefore be the target that the pass draws
    // into.
    SetFrame(_frame);
}

}  // namespace engine
