/*
 * Draws the part of a texture that a rectangle of texture coordinates picks out, and takes its
 * native size from that part.
 */
#include "engine/canvas/images/RawImage.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(RawImage)

RawImage::~RawImage() {
    if (m_texture) m_texture->LetGo();
}

void RawImage::SetTexture(Shared<Texture> texture) {
    if (Change(m_texture, texture)) NativeSizeChanged();
}

void RawImage::SetUvRect(const Rect& uv) {
    if (uv == UvRect()) return;
    m_uvMin = uv.min;
    m_uvMax = uv.max;
    NativeSizeChanged();
}

Vec2 RawImage::NativeSize() const {
    const Vec2 share = UvRect().Size();
    // A mirrored rectangle has a negative extent, yet the size stays positive: from 1 to 0 counts
    // as the full width.
    return m_texture ? m_texture->Size() * Vec2{std::abs(share.x), std::abs(share.y)} : Vec2();
}

void RawImage::BuildMesh(Mesh& mesh) {
    mesh.texture = m_texture;
    if (m_texture) mesh.AddRect(ShownRect(), ShownUv(UvRect()), GetColor());
}

} // namespace Engine
