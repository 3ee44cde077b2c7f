/*
 * Draws the views of a frame into one off-screen picture and then scales that picture into the
 * window. A frame goes from DrawFrame through DrawView, which chains a camera's image effects, to
 * DrawWorld, which collects items in the draw list, has the batcher order them and hands both to
 * the painter. List, batcher and painter are shared by the views and by the pixel drawing after
 * them, so a pass must begin, build and load afresh before it draws.
 */
#include "engine/render/device/Device.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/device/GpuTexture.h"
#include "engine/render/device/Lighting.h"

namespace engine {
namespace {

// A fourth combination of size and method pushes out the smoother that was made first, even if
// that one was used last.
constexpr std::size_t KeptSmoothers = 3;

/// Creatures mark their pixels with the number of their see-through colour, and whatever is drawn over one adds a bit.
/// That finds the hidden parts without drawing any creature twice.
constexpr int ColorMarkShift = 4, ColorMarkCount = 7, CoveredMark = 0x80, AllMarks = 0xF0;
/// See-through colours are written dark.
constexpr float SeeThroughGain = 2.5f, SeeThroughOpacity = 0.6f;

bool IsSoftwareRasteriser() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = ToLower(text ? text : "");
    return name.find("llvmpipe") != name.npos || name.find("soft") != name.npos;
}

// A view that clears depth alone does not count, since it leaves the earlier pixels standing.
bool FillsPicture(const RenderScene::View& view) {
    return !view.Eye->TargetTexture && view.Eye->Clear == Camera::ClearType::Color;
}

void RaiseGuarded(const Event<DrawList&>& event, DrawList& list) {
    try {
        event.Raise(list);
    } catch (...) {
        Log::CurrentException("drawing");
    }
}

}  // namespace

Device::Device() : _isSoftware(IsSoftwareRasteriser()) {
    _current = this;
}

// The members are freed after this body, so Current() is already null while they let go of what
// they hold.
Device::~Device() {
    _current = nullptr;
}

void Device::DrawFrame() {
    _painter.Count = {};
    EnsureSize(_picture, Screen::Width(), Screen::Height());
    // Called for its effect: it makes and attaches the depth and stencil buffer that the views
    // need.
    _picture.Gpu().Depth();
    const std::vector<RenderScene::View>& views = RenderScene::Get().Views();
    // Without a view that clears the colour, the last frame would show through. With no views at
    // all this holds too, and the overlay lies on black.
    if (std::ranges::none_of(views, FillsPicture)) {
        _painter.SetTarget(_picture);
        _painter.Clear(Color::Black, false, false);
    }

    for (const RenderScene::View& view : views) {
        DrawView(view, view.Eye->TargetTexture ? *view.Eye->TargetTexture : _picture);
    }
    DrawInPixels(Graphics::Overlay(), _picture);
}

void Device::Present(int windowWidth, int windowHeight, const Rect& area) {
    _painter.SetTarget(0, windowWidth, windowHeight);
    if (area.Size() != Vec2(windowWidth, windowHeight)) _painter.Clear(Color::Black, false, false);
    // Pixel for pixel, filtering would only cost time.
    _picture.Filter = area.Size() == Screen::Size() ? TextureFilter::Point : TextureFilter::Smooth;
    // Fill takes fractions of the window: in one of 1280 by 720, an area from x 160 to 1120
    // becomes 0.125 to 0.875.
    _painter.Fill(
        {.Surface = &_painter.PassMaterial("copy"), .Picture = &_picture},
        Rect::FromMinMax(area.Min() / Vec2(windowWidth, windowHeight), area.Max() / Vec2(windowWidth, windowHeight)));
    _picture.Filter = TextureFilter::Smooth;
}

// With two effects the world goes into step 0, the first effect reads that and writes step 1, and
// the second reads step 1 and writes the target. With none, step 0 is the target itself.
void Device::DrawView(const RenderScene::View& view, RenderTexture& target) {
    Camera& camera = *view.Eye;
    static std::vector<Component*> effects;
    effects.clear();
    for (Component* component : camera.GetNode().Components()) {
        if (component->IsEnabled() && As<ImageEffect>(component)) effects.push_back(component);
    }
    // The picture goes back and forth between two steps, and the last effect writes the target.
    const auto step = [&](std::size_t index) -> RenderTexture& {
        if (index == effects.size()) return target;
        EnsureSize(_effectSteps[index % 2], target.Width(), target.Height());
        return _effectSteps[index % 2];
    };

    // Such a camera draws over what the target already shows, so those pixels must be in the first
    // step before the world is.
    if (!effects.empty() && camera.Clear == Camera::ClearType::Depth) _painter.Blit(target, step(0), nullptr);
    DrawWorld(view, step(0));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i]->Guard("OnRenderImage", [&] { As<ImageEffect>(effects[i])->OnRenderImage(step(i), step(i + 1)); });
    }
    DrawInPixels(camera.PostRender, target);
}

void Device::DrawWorld(const RenderScene::View& view, const RenderTexture& target) {
    const Camera& camera = *view.Eye;
    const Light* sun = FindSun(camera);
    FrameUniforms frame = DescribeView(camera, sun);

    _list.Begin(&camera);
    for (Renderer* renderer : view.Seen) {
        _list.Sort(renderer->SortingOrder, renderer->GetBounds().Center());
        renderer->Guard("Draw", [&] { renderer->Draw(_list); });
    }
    // Marks where the renderers' items end and the collected ones begin. Batches point into the
    // list's items, so the list must not change between Build and the last draw.
    const std::size_t rendererItems = _list.Items().size();
    RaiseGuarded(Graphics::Collecting(), _list);
    _batcher.Build(_list, frame.ViewProjection);

    Painter::Pass pass;
    if (sun && sun->Shadows && Quality::Shadows && !camera.TargetTexture && !_batcher.Opaque().empty()) {
        const int resolution = ShadowMap::ResolutionFor(target.Width());
        if (!_shadowMap || _shadowMap->Resolution() != resolution) _shadowMap.emplace(resolution);
        // The matrix has to be in the frame before SetFrame passes the frame on.
        frame.ShadowMatrix = _shadowMap->Draw(_painter, camera, *sun, frame);
        pass.Features.Shadows = true;
    }
    if (sun && sun->Cookie) {
        sun->Cookie->Gpu().Bind(Program::CookieUnit, TextureFilter::Smooth, TextureWrap::Repeat);
        pass.Features.Cookie = true;
    }

    target.Gpu().Depth();
    // Null when there is nothing to smooth or the camera is not fit for it; the world then goes
    // straight into the target.
    EdgeSmoother* smoother = rendererItems > 0 ? SmootherFor(camera, target) : nullptr;
    smoother ? smoother->Begin(_painter, target) : _painter.SetTarget(target);
    const bool clearsColor = camera.Clear == Camera::ClearType::Color;
    _painter.Clear(clearsColor ? std::optional(camera.BackgroundColor) : std::nullopt, true, true);
    _painter.SetFrame(frame);
    _painter.Load(_list, _batcher);
    DrawOpaque(camera, pass, frame.ViewProjection);
    for (const Batch& batch : _batcher.Blended()) {
        // Smoothing ends at the first canvas, whose text it would only blur.
        if (batch.Item >= _list.Items().data() + rendererItems) {
            // The exchange empties the pointer, so End runs once, either here or after the loop.
            // It leaves the target set for the batches that follow.
            if (smoother) std::exchange(smoother, nullptr)->End(_painter, target);
            pass.Backdrop = &target;
        }
        _painter.Draw(batch, pass);
    }
    if (smoother) smoother->End(_painter, target);
}

// A see-through batch writes all four mark bits, so drawn in front of another creature it wipes
// out the covered bit there. Other batches write the covered bit alone and keep the number
// beneath. Where no creature was, the number stays 0, which no colour has.
void Device::DrawOpaque(const Camera& camera, Painter::Pass pass, const Mat4& viewProjection) {
    struct Silhouettes {
        Vec4 Tint;
        Bounds Box;
    };
    static std::vector<Silhouettes> groups;
    groups.clear();

    for (const Batch& batch : _batcher.Opaque()) {
        pass.MarkBits = pass.Mark = groups.empty() ? 0 : CoveredMark;
        if (batch.SeeThrough.w > 0 && camera.DepthMode == DepthTextureMode::Depth) {
            auto group = std::ranges::find(groups, batch.SeeThrough, &Silhouettes::Tint);
            // Three bits hold the numbers 1 to 7, as 0 means no creature. A batch with an eighth
            // colour gets no group and is drawn like an ordinary thing.
            if (group == groups.end() && groups.size() < ColorMarkCount) {
                group = groups.insert(group, {batch.SeeThrough, batch.Box});
            }
            if (group != groups.end()) {
                group->Box.Encapsulate(batch.Box.Min);
                group->Box.Encapsulate(batch.Box.Max);
                pass.MarkBits = AllMarks;
                pass.Mark = static_cast<int>(group - groups.begin() + 1) << ColorMarkShift;
            }
        }
        _painter.Draw(batch, pass);
    }

    for (int i = 0; i < std::ssize(groups); ++i) {
        const Vec4 tint = groups[i].Tint * SeeThroughGain;
        // For the second colour this is 0x80 | 0x20, so the fill touches just the pixels marked
        // 0xA0: creature number 2, drawn over later.
        const StencilState hidden{CoveredMark | (i + 1) << ColorMarkShift, Comparison::Equal, StencilOp::Clear};
        // The opacity comes from the untouched tint, because the gain is for the colour only: a w
        // of 1 gives 0.6, not 1.5.
        _painter.Fill({.Surface = Material::Default(), .Stencil = hidden}, ProjectedArea(groups[i].Box, viewProjection),
                      {tint.x, tint.y, tint.z, groups[i].Tint.w * SeeThroughOpacity});
    }
}

void Device::DrawInPixels(const Event<DrawList&>& source, const RenderTexture& target) {
    _list.Begin(nullptr);
    RaiseGuarded(source, _list);
    if (_list.Items().empty()) return;

    const Vec3 toClip(2.f / target.Width(), 2.f / target.Height(), 0);
    // Maps pixels to clip space: at a width of 1280, x 0 becomes -1, 640 becomes 0 and 1280
    // becomes 1. The zero flattens all depth.
    _batcher.Build(_list, Compose({-1, -1, 0}, Quat(), toClip));
    _painter.SetTarget(target);
    _painter.Clear(std::nullopt, true, true);
    _painter.SetPixelFrame();
    _painter.Load(_list, _batcher);
    for (const Batch& batch : _batcher.Blended()) _painter.Draw(batch, {.IgnoresDepth = true, .Backdrop = &target});
}

// A camera that keeps the target's colour gets no smoother, because a smoother does not start from
// the target's pixels and End would write over them.
EdgeSmoother* Device::SmootherFor(const Camera& camera, const RenderTexture& target) {
    if (!Quality::SmoothEdges || camera.Clear != Camera::ClearType::Color) return nullptr;
    if (camera.TargetTexture && !camera.TargetTexture->Antialiased) return nullptr;

    const bool multisamples = !_isSoftware || Quality::AlwaysMultisample;
    for (EdgeSmoother& smoother : _smoothers) {
        if (smoother.Fits(target, multisamples)) return &smoother;
    }
    // A list keeps its other elements in place, so the pointer handed out stays good until its own
    // smoother is dropped.
    if (_smoothers.size() == KeptSmoothers) _smoothers.pop_front();
    return &_smoothers.emplace_back(target.Width(), target.Height(), multisamples);
}

}  // namespace engine
