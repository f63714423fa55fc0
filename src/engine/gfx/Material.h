#pragma once

#include "engine/core/Reflect.h"
#include "engine/gfx/Texture.h"

namespace Engine {

enum class EBlend { Alpha, Additive, Multiply, Screen, Replace };
ENUM_NAMES(EBlend, Alpha, Additive, Multiply, Screen, Replace)

/// A named way to colour pixels. Its code is GLSL ES 3.00 that declares the uniforms it wants and defines
///
///     vec4 Shade(vec2 uv)
///
/// to give a premultiplied colour. It may use `_MainTex`, `_MainTex_TexelSize` (1 / width, 1 / height, width, height),
/// `_Tint` (the vertex colour, premultiplied), `_Time` (game seconds), `_Pass`, and `Standard()`, the colour that the
/// standard shader would give, and the mesh's `VertexExtras` as `vUv1`, `vUv2`, `vUv3`, `vNormal` and `vTangent`.
/// Without code it is the standard shader.
struct Shader {
    std::string name;
    std::string code;
};

/// A shader with values for its uniforms, and how its result meets the target. One that sets only a colour or additive
/// blending does not break a batch. The file, in which a line that begins with "#" is a comment:
///
///     shader Story/Ripple
///     blend Additive
///     float _Speed 2
///     vector _Centre 0.5 0.5 0 0
///     color _Color #ffd080
///     texture _Noise effects/noise
///     code
///     uniform float _Speed; ...
///
/// Without `code` the shader must be a built-in one: "Standard", "Grey", "Blur" or "ScreenBlur".
class Material : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Material;
    /// The bits of the property "_ColorMask", which says what channels are written.
    enum EChannel { Alpha = 1, Blue = 2, Green = 4, Red = 8, AllChannels = 15 };

    /// The standard shader.
    Material();
    /// A new material with a built-in shader; empty for another name. "Grey" drains the colour. "Blur" smears the
    /// picture it draws by "_Size" pixels. "ScreenBlur" is one step of `Blur`: pass 0 across, pass 1 down, by
    /// "_BlurSize".
    static Shared<Material> BuiltIn(std::string_view shaderName);
    /// One grey material for everyone; do not change it.
    static Shared<Material> Grey();
    /// Throws for a faulty file, with the line.
    static Shared<Material> Parse(std::string_view text);
    /// A copy that can be changed without touching the others who hold this one.
    Shared<Material> Clone() const;

    const Shader& GetShader() const { return *m_shader; }
    const std::string& ShaderName() const { return m_shader->name; }
    EBlend Blend() const { return m_blend; }
    void SetBlend(EBlend blend);
    int ColorMask() const;
    /// Among renderers of one sorting order, the lower queue is drawn first.
    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue);

    /// The property "_Color", white unless set. It multiplies the vertex colours.
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

    /// A number or vector that was never set reads as zero, a colour as white.
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    Vec4 GetVector(std::string_view name) const { return m_values.Get(name); }
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    /// "_MainTex" serves meshes that have no texture of their own.
    Shared<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Shared<Texture> texture);

    static constexpr int DefaultQueue = 3000;

private:
    void ReadLine(std::string_view line);

    Shared<Shader> m_shader;
    EBlend m_blend = EBlend::Alpha;
    int m_renderQueue = DefaultQueue;
    Dict<std::string, Vec4> m_values;
    /// The pictures that the file names are loaded when first asked for.
    Dict<std::string, std::string> m_texturePaths;
    mutable Dict<std::string, Shared<Texture>> m_textures;
};

/// A built-in shader's name, "Additive", or a material's resource path. An empty text gives no material.
bool ParseValue(std::string_view text, Shared<Material>& value);

} // namespace Engine
