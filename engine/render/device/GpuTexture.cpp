/*
 * Keeps a texture's pixels on the device, along with a framebuffer and a depth buffer if it is
 * drawn into. Upload fills rows, Bind readies the texture for sampling, and MakeTarget has to run
 * before Depth or Read, which work on its framebuffer. Methods that need another framebuffer put
 * the caller's back.
 */
#include "engine/render/device/GpuTexture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Textures are made in the middle of binding others for a draw, so they use a unit that no draw does.
constexpr int WorkUnit = 15;

// Leaves the work unit active, so whoever binds a texture next must choose a unit first, as Bind
// does.
void BindForWork(GLuint name) {
    glActiveTexture(GL_TEXTURE0 + WorkUnit);
    glBindTexture(GL_TEXTURE_2D, name);
}

/// Binds a framebuffer for as long as it lives, and then the one before.
class BorrowedFramebuffer {
public:
    explicit BorrowedFramebuffer(GLuint name) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_previous);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
    }
    ~BorrowedFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, _previous); }

private:
    GLint _previous = 0;
};

}  // namespace

GpuTexture::GpuTexture(int width, int height) : Width(width), Height(height) {
    glGenTextures(1, &Name);
    BindForWork(Name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GpuTexture::~GpuTexture() {
    if (!IsLive()) return;
    glDeleteFramebuffers(1, &Framebuffer);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &Name);
}

void GpuTexture::Upload(const Bitmap& pixels, int firstRow, int rowCount) {
    BindForWork(Name);
    // Row 2 of a texture 64 wide starts at pixel 128, so the bitmap must be as wide as the
    // texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, Width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.Pixels[firstRow * Width]);
    _hasMipmaps = false;
}

void GpuTexture::Bind(int unit, TextureFilter filter, TextureWrap wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Name);
    const bool mipmapped = filter == TextureFilter::Mipmapped;
    // The exchange yields the old flag and sets the new one. A plain texture builds its mipmaps
    // once after an Upload. One with a framebuffer never sets the flag and builds them at each
    // mipmapped Bind, since drawing changes its pixels without an Upload.
    if (mipmapped && !std::exchange(_hasMipmaps, Framebuffer == 0)) glGenerateMipmap(GL_TEXTURE_2D);
    // GL keeps these settings with the texture, not the unit, so they need setting only when they
    // change.
    if (_sampling == std::pair(filter, wrap)) return;
    _sampling = {filter, wrap};

    const GLint plain = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // The nearest level only: mixing two doubles the cost, and the camera keeps its distance.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::MakeTarget() {
    // The constructor reserves storage without filling it, so the pixels are undefined until this.
    Upload(Bitmap(Width, Height), 0, Height);
    glGenFramebuffers(1, &Framebuffer);
    const BorrowedFramebuffer borrowed(Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name, 0);
}

unsigned GpuTexture::Depth() {
    if (_depth == 0) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width, Height);
        const BorrowedFramebuffer borrowed(Framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    return _depth;
}

Bitmap GpuTexture::Read() const {
    Bitmap bitmap(Width, Height);
    const BorrowedFramebuffer borrowed(Framebuffer);
    // Waits until the device has finished drawing, and delivers the bottom row first.
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

}  // namespace engine
