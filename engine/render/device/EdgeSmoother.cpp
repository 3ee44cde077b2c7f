/*
 * Gives a view something to draw into and then brings the result, smoothed, to its target. With
 * multisampling, Begin sets a framebuffer of four samples and End resolves it; without, Begin sets
 * a plain picture and End filters it. Both calls need the same target, of a size that Fits
 * accepts.
 */
#include "engine/render/device/EdgeSmoother.h"

#include <GLES3/gl3.h>

#include "engine/render/device/GpuTexture.h"

namespace engine {
namespace {

constexpr int SampleCount = 4;

void AttachSamples(GLuint buffer, GLenum attachment, GLenum format, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

EdgeSmoother::EdgeSmoother(int width, int height, bool multisamples)
    : _rough(width, height), _multisamples(multisamples) {
    _rough.Filter = TextureFilter::Point;
    if (!multisamples) return;
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _samples.data());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Both formats must equal those GpuTexture gives a target, or the resolve in End fails.
    AttachSamples(_samples[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    AttachSamples(_samples[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
}

EdgeSmoother::~EdgeSmoother() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _samples.data());
}

bool EdgeSmoother::Fits(const RenderTexture& target, bool multisamples) const {
    return multisamples == _multisamples && target.Width() == _rough.Width() && target.Height() == _rough.Height();
}

void EdgeSmoother::Begin(Painter& painter, const RenderTexture& target) {
    if (_multisamples) return painter.SetTarget(_framebuffer, target.Width(), target.Height());
    painter.SetTarget(_rough);
    // Attaches to the framebuffer just set. Depth and stencil thus land in the target's own
    // buffer, and End has only colour to bring over.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.Gpu().Depth());
}

void EdgeSmoother::End(Painter& painter, const RenderTexture& target) {
    if (!_multisamples) return painter.Blit(_rough, target, &painter.PassMaterial("smooth-edges"));
    const int width = target.Width(), height = target.Height();
    painter.SetTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // GL ES resolves samples only between equal rectangles, and copies depth and stencil only with
    // GL_NEAREST.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    painter.SetTarget(target);
}

}  // namespace engine
