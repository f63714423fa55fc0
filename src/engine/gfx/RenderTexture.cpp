#include "engine/gfx/RenderTexture.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "engine/gfx/Display.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/device/Device.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

constexpr int FramesKeptInPool = 120;
std::atomic<int64_t> s_stencilBytes;

struct Pooled {
    std::unique_ptr<RenderTexture> texture;
    int sinceFrame;
};

/// Never destroyed: other statics may give textures back while the program ends.
List<Pooled>& Pool() {
    static auto* pool = new List<Pooled>;
    return *pool;
}

void TrimPool() {
    Pool().RemoveIf([](const Pooled& pooled) { return Time::FrameCount() - pooled.sinceFrame > FramesKeptInPool; });
}

[[maybe_unused]] const bool s_joined =
    Loop::Join(EPhase::EndOfFrame, TrimPool) && Loop::Join(EPhase::Reset, [] { Pool().clear(); });

} // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    KeepNoCells();
}

RenderTexture::~RenderTexture() {
    Device::Discard(Device::EObject::Framebuffer, m_framebuffer);
    DiscardStencil();
}

void RenderTexture::Upload() {
    // Pixels given before its first upload go as any texture's.
    if (HoldsPixels()) return Texture::Upload();
    // It starts clear, cleared on the device: a buffer of its size zeroed here and copied there took the main thread 13
    // to 25 ms for a screenful, at each upload of a camera's film or a kept picture, and now 6 to 13.
    SendStorage();
    ClearStorage();
}

void RenderTexture::ClearStorage() {
    // It may be sent while a draw into another surface is being set up, as a picture that the draw reads.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    GLfloat clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    GLboolean colorMask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);

    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (scissor) glEnable(GL_SCISSOR_TEST);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
}

void RenderTexture::DiscardStencil() {
    if (!m_stencil) return;
    const int64_t bytes = int64_t(Width()) * Height();
    s_stencilBytes -= bytes;
    Device::Discard(Device::EObject::Renderbuffer, std::exchange(m_stencil, 0), bytes);
}

int64_t RenderTexture::StencilBytes() {
    return s_stencilBytes;
}

Shared<RenderTexture> RenderTexture::Temporary(int width, int height) {
    const int index = Pool().FindIndex(
        [&](const Pooled& pooled) { return pooled.texture->Width() == width && pooled.texture->Height() == height; });
    auto texture = index < 0 ? std::make_unique<RenderTexture>(width, height) : std::move(Pool()[index].texture);
    if (index >= 0) Pool().RemoveAt(index);
    return std::shared_ptr<RenderTexture>(texture.release(), [](RenderTexture* returned) {
        Pool().push_back({std::unique_ptr<RenderTexture>(returned), Time::FrameCount()});
    });
}

void RenderTexture::Release() {
    LetGo();
    Revise(std::nullopt);
    Loop::MarkChanged();
}

void RenderTexture::LetGo() {
    Device::Discard(Device::EObject::Framebuffer, std::exchange(m_framebuffer, 0));
    DiscardStencil();
    Unload();
}

void RenderTexture::Clear(Color color) {
    if (!IsUploaded() && color == Color::Clear()) return;
    Device::Clear(Surface(*this), color);
    Loop::MarkChanged();
}

void RenderTexture::Blit(const Shared<Texture>& source, const Shared<Material>& material, int pass) {
    if (source == this) throw Error("A render texture cannot be drawn into itself");
    Device::Blit(source, Surface(*this), material, pass);
    Loop::MarkChanged();
}

Bitmap RenderTexture::ReadPixels() {
    Display::DrawIfChanged();
    // A camera's target may keep an older picture where the screen showed its changes otherwise, or none of them.
    ScenePainter::PaintKeptPicture(*this);
    return Texture::ReadPixels();
}

unsigned RenderTexture::Framebuffer(bool withStencil) {
    const unsigned texture = DeviceName();
    if (!m_framebuffer) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (withStencil && !m_stencil) {
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, Width(), Height());
        s_stencilBytes += int64_t(Width()) * Height();
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    }
    return m_framebuffer;
}

} // namespace Engine
