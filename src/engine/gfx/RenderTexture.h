#pragma once

#include "engine/gfx/Texture.h"

namespace Engine {

class Material;

/// A texture that cameras and effects draw into. It takes no memory until it is first used, and starts clear.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// One from the pool, with any content. It goes back when its last holder drops it.
    static Shared<RenderTexture> Temporary(int width, int height);

    /// Gives the memory back. The texture stays usable, and is clear again.
    void Release();
    /// For the drawing code, while nothing needs what it holds, as a film painted straight onto the screen: gives the
    /// memory back as `Release` does, but as no change, since nothing shows it meanwhile.
    void LetGo();
    void Clear(Color color = Color::Clear());
    /// Replaces the whole picture with `source`, stretched, and seen through a pass of the material if one is given.
    void Blit(const Shared<Texture>& source, const Shared<Material>& material = {}, int pass = 0);
    /// Draws the scene first if that has changed since it was last drawn.
    Bitmap ReadPixels() override;

    /// For the drawing code: the device's name for it as a target.
    unsigned Framebuffer(bool withStencil = false);
    /// What the stencils of all render textures take on the device, which `UploadedBytes` leaves out: one is made for
    /// a target the first time masks draw into it, and kept with it.
    static int64_t StencilBytes();
    /// For the drawing code, which forgets it whenever it draws into it: whether what was drawn left every pixel
    /// opaque, so that a picture of it hides what lies below.
    void MarkOpaque(bool opaque) { SetOpaque(opaque); }

private:
    void Upload() override;
    /// Clears what it holds on the device, leaving the device's state as it was.
    void ClearStorage();
    void DiscardStencil();

    unsigned m_framebuffer = 0;
    unsigned m_stencil = 0;
};

} // namespace Engine
