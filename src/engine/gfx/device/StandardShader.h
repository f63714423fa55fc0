/*
 * Holds the GLSL text of the vertex, fragment and optional geometry stages as strings that make a
 * program only once joined. The fragment stage calls `Shade`, which it declares without a body: a
 * material's code or the fallback at the end must supply it, and either can call `Standard`. No
 * string has a `#version` line or defines `EXTRAS`, `SLOTS`, `GLYPHS`, `SHAPES`, `CLIPS`, `CUTOFF`
 * or `PARTS`; these must come first, as GLSL ES rejects an undefined name in `#if`. `EXTRAS` and
 * `SOLE_SLOT` must agree between the stages. A new varying needs adding to all three stages and to
 * the renaming defines.
 */
#pragma once

/// The GLSL behind `DrawList::PackedVertex`. A software renderer runs both sides of every branch, so what a batch does
/// not need is left out by the preprocessor instead. All colours are premultiplied.
namespace Engine::StandardShader {

// `uView.xy` is the world point that lands in the middle of the viewport and `uView.zw` scales to
// clip space: with (100, 50, 0.01, 0.02) the point (200, 100) goes to (1, 1). Colours arrive with
// straight alpha and are multiplied here, before interpolation, so (1, 0.5, 0, 0.5) becomes (0.5,
// 0.25, 0, 0.5). The flat outputs take their value from one corner of a triangle, so all three
// corners must carry the same style, extent, radii and clips. `vWorld` stays unscaled because the
// fragment stage compares it with the clip rectangles. The slot test is an exact comparison, which
// holds for small whole numbers.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aEdgeColor;
layout(location = 4) in vec4 aStyle;
layout(location = 5) in vec4 aExtent;
layout(location = 6) in vec4 aRadii;
layout(location = 7) in vec4 aClip;
layout(location = 8) in vec4 aRoundClip;
uniform vec4 uView;
out vec2 vWorld, vUv;
out vec4 _Tint;
flat out vec4 vEdgeColor, vStyle, vExtent, vRadii, vClip, vRoundClip;
#ifdef SOLE_SLOT
// The one slot that a narrowed program reads, whichever slot it is. The corner tells whether it reads it: a fragment
// shader that read the uniform beside its one texture made the software renderer lose texture storage.
uniform float uSoleSlot;
flat out float vSoleRead;
#endif
#if EXTRAS
layout(location = 9) in vec2 aUv1;
layout(location = 10) in vec2 aUv2;
layout(location = 11) in vec2 aUv3;
layout(location = 12) in vec3 aNormal;
layout(location = 13) in vec4 aTangent;
out vec2 vUv1, vUv2, vUv3;
out vec3 vNormal;
out vec4 vTangent;
#endif

void main() {
    gl_Position = vec4((aPosition - uView.xy) * uView.zw, 0.0, 1.0);
    vWorld = aPosition;
    vUv = aUv;
    _Tint = vec4(aColor.rgb * aColor.a, aColor.a);
    vEdgeColor = vec4(aEdgeColor.rgb * aEdgeColor.a, aEdgeColor.a);
    vStyle = aStyle;
    vExtent = aExtent;
    vRadii = aRadii;
    vClip = aClip;
    vRoundClip = aRoundClip;
#ifdef SOLE_SLOT
    vSoleRead = aStyle.y == uSoleSlot ? 1.0 : 0.0;
#endif
#if EXTRAS
    vUv1 = aUv1;
    vUv2 = aUv2;
    vUv3 = aUv3;
    vNormal = aNormal;
    vTangent = aTangent;
#endif
}
)";

// `vStyle.x` picks the kind: 1 a glyph, 2 a shape with its edge, else texel times tint; a slot
// that matches none reads white, leaving the tint. Depth is positive inside: in a square of half
// size 10 without radius, (9.75, 0) has depth 0.25, so a ramp of 1 covers 0.75. The derivatives
// are taken before the branch, as they are undefined where neighbouring pixels may branch
// differently; `textureLod` needs none. Clipping scales all four channels, as the colour is
// premultiplied. The cutoff tests the clipped alpha, before `vExtent.w` scales alpha alone; 0
// there keeps the colour but writes no alpha.
inline constexpr const char* Fragment = R"(
precision highp float;
in vec2 vWorld, vUv;
in vec4 _Tint;
flat in vec4 vEdgeColor, vStyle, vExtent, vRadii, vClip, vRoundClip;
uniform sampler2D _MainTex, uTexture1, uTexture2, uTexture3;
#ifdef SOLE_SLOT
// The texture of the one slot that a narrowed program reads.
flat in float vSoleRead;
uniform sampler2D uSoleTexture;
#endif
uniform vec4 _MainTex_TexelSize;
uniform float _Time, uPixel, uCutoff;
uniform int _Pass;
out vec4 oColor;
#if EXTRAS
in vec2 vUv1, vUv2, vUv3;
in vec3 vNormal;
in vec4 vTangent;
#endif

vec4 Shade(vec2 uv);

vec4 SlotTexel() {
    vec4 texel = vec4(1.0);
#if SLOTS > 0
    if (vStyle.y == 0.0) texel = textureLod(_MainTex, vUv, 0.0);
#endif
#if SLOTS > 1
    if (vStyle.y == 1.0) texel = textureLod(uTexture1, vUv, 0.0);
#endif
#if SLOTS > 2
    if (vStyle.y == 2.0) texel = textureLod(uTexture2, vUv, 0.0);
    if (vStyle.y == 3.0) texel = textureLod(uTexture3, vUv, 0.0);
#endif
#ifdef SOLE_SLOT
    if (vSoleRead == 1.0) texel = textureLod(uSoleTexture, vUv, 0.0);
#endif
    return texel;
}

// How far a point lies inside a rounded rectangle around the origin.
float DepthInBox(vec2 point, vec2 halfSize, float radius) {
    vec2 q = abs(point) - halfSize + radius;
    return radius - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
}

float Coverage(float depth, float ramp) {
    return clamp(depth / ramp + 0.5, 0.0, 1.0);
}

vec4 Standard() {
    vec4 texel = SlotTexel();
    vec4 color = texel * _Tint;
#if GLYPHS || SHAPES
    bool glyph = vStyle.x == 1.0;
    float edgeWidth = vStyle.z, softness = vStyle.w;
    float pixel = max(vExtent.x * uPixel, 1e-6);
    float depth = texel.r - 0.5 + vRadii.x + edgeWidth;
#if SHAPES
    vec2 side = vUv.x < 0.0 ? vRadii.xy : vRadii.wz;
    vec2 across = dFdx(vUv), up = dFdy(vUv);
    if (!glyph) {
        depth = DepthInBox(vUv, vExtent.xy, vUv.y < 0.0 ? side.x : side.y);
        pixel = max(sqrt(0.5 * (dot(across, across) + dot(up, up))), 1e-6);
    }
#endif
    // A field ends at 0, so a small glyph's ramp must not reach further, or its whole quad would show.
    float ramp = pixel + 2.0 * softness;
    if (glyph) ramp = min(ramp, max(1.0 - 2.0 * (vRadii.x + edgeWidth), 1e-3));
    float whole = Coverage(depth, ramp);
    if (softness > 0.0) whole = whole * whole * (3.0 - 2.0 * whole);
    float edge = edgeWidth > 0.0 ? max(whole - Coverage(depth - edgeWidth, pixel), 0.0) : 0.0;
    // A shape's fill goes on beneath its border; a glyph ends where its outline begins.
    float fill = whole - edge * (glyph ? 1.0 : vEdgeColor.a);
#if SHAPES
    if (glyph || vStyle.x == 2.0) color = _Tint * fill + vEdgeColor * edge;
#else
    // A shape is shaded without shapes only where it shows its fill alone, which is its plain colour.
    if (glyph) color = _Tint * fill + vEdgeColor * edge;
#endif
#endif
    return color;
}

void main() {
    vec4 color = Shade(vUv);
#if CLIPS
    vec2 inside = step(vClip.xy, vWorld) * step(vWorld, vClip.zw);
    float depth = DepthInBox(vWorld - 0.5 * (vRoundClip.xy + vRoundClip.zw), 0.5 * (vRoundClip.zw - vRoundClip.xy),
                             vExtent.z);
    color *= inside.x * inside.y * (vExtent.z > 0.0 ? Coverage(depth, uPixel) : 1.0);
#endif
#if CUTOFF
    if (color.a < uCutoff) discard;
#endif
    oColor = vec4(color.rgb, color.a * vExtent.w);
}
)";

/// Between the two when a draw paints several parts of a surface at once: each triangle goes to the viewport, and so
/// the scissor, of its part. The triangles come part by part, and `uPartEnds` holds where each part's end, so every
/// pixel is shaded exactly as when the part is painted alone. The vertex shader's outputs are renamed from v… to g….
inline constexpr const char* Parts = R"(
#extension GL_OES_viewport_array : require
layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;
uniform int uPartEnds[PARTS];
in vec2 gWorld[], gUv[];
in vec4 g_Tint[];
flat in vec4 gEdgeColor[], gStyle[], gExtent[], gRadii[], gClip[], gRoundClip[];
out vec2 vWorld, vUv;
out vec4 _Tint;
flat out vec4 vEdgeColor, vStyle, vExtent, vRadii, vClip, vRoundClip;
#ifdef SOLE_SLOT
flat in float gSoleRead[];
flat out float vSoleRead;
#endif
#if EXTRAS
in vec2 gUv1[], gUv2[], gUv3[];
in vec3 gNormal[];
in vec4 gTangent[];
out vec2 vUv1, vUv2, vUv3;
out vec3 vNormal;
out vec4 vTangent;
#endif

void main() {
    int part = 0;
    for (int i = 0; i < PARTS - 1; ++i) part += gl_PrimitiveIDIn >= uPartEnds[i] ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        gl_Position = gl_in[k].gl_Position;
        gl_ViewportIndex = part;
        vWorld = gWorld[k];
        vUv = gUv[k];
        _Tint = g_Tint[k];
        vEdgeColor = gEdgeColor[k];
        vStyle = gStyle[k];
        vExtent = gExtent[k];
        vRadii = gRadii[k];
        vClip = gClip[k];
        vRoundClip = gRoundClip[k];
#ifdef SOLE_SLOT
        vSoleRead = gSoleRead[k];
#endif
#if EXTRAS
        vUv1 = gUv1[k];
        vUv2 = gUv2[k];
        vUv3 = gUv3[k];
        vNormal = gNormal[k];
        vTangent = gTangent[k];
#endif
        EmitVertex();
    }
    EndPrimitive();
}
)";

/// Put before the vertex shader that feeds `Parts`.
inline constexpr const char* RenamedForParts =
    "#define vWorld gWorld\n#define vUv gUv\n#define _Tint g_Tint\n#define vEdgeColor gEdgeColor\n"
    "#define vStyle gStyle\n#define vExtent gExtent\n#define vRadii gRadii\n#define vClip gClip\n"
    "#define vRoundClip gRoundClip\n#define vUv1 gUv1\n#define vUv2 gUv2\n#define vUv3 gUv3\n"
    "#define vNormal gNormal\n#define vTangent gTangent\n#define vSoleRead gSoleRead\n";

/// For a material without code.
inline constexpr const char* Shade = "vec4 Shade(vec2 uv) { return Standard(); }";

} // namespace Engine::StandardShader
