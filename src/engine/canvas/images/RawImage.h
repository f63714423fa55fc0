#pragma once

#include "engine/canvas/images/Picture.h"

namespace Engine {

/// A whole texture or a part of it: a cover, a video, a camera's picture. Without a texture it draws nothing.
class RawImage : public Picture {
public:
    ~RawImage() override;

    const Shared<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(Shared<Texture> texture);
    Rect UvRect() const { return {m_uvMin, m_uvMax}; }
    void SetUvRect(const Rect& uv);

    Vec2 NativeSize() const override;

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    Shared<Texture> m_texture;
    Vec2 m_uvMin{0, 0}, m_uvMax{1, 1};
    FIELDS(RawImage, m_texture, m_uvMin, m_uvMax)
};

} // namespace Engine
