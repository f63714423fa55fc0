/*
 * Builds materials from text files or built-in shader names, and keeps their properties. `Parse`
 * splits the text into lines, hands the settings to `ReadLine` and picks the shader last, once it
 * knows whether the file brings code. Numbers, vectors and colours share one table of vectors. A
 * picture named in a file starts as a path, and the first `GetTexture` for it does the loading.
 */
#include "engine/gfx/Material.h"

#include "engine/scene/Loop.h"

namespace Engine {
namespace {

// The weights add up to 1, so white stays white and the grey of a premultiplied colour stays
// within its alpha.
constexpr const char* GreyCode = R"(
vec4 Shade(vec2 uv) {
    vec4 color = Standard();
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// The taps lie on a sunflower spiral, which covers a disc evenly and shows no grid.
constexpr const char* BlurCode = R"(
uniform float _Size;
vec4 Shade(vec2 uv) {
    const int taps = 16;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) {
        float angle = float(i) * 2.39996;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(taps));
        sum += texture(_MainTex, uv + offset * _Size * _MainTex_TexelSize.xy);
    }
    return sum / float(taps) * _Tint;
})";

// Five taps along one axis. The weights, 0.4026 + 2 * 0.2442 + 2 * 0.0545, add up to 1, so a flat
// area keeps its brightness before the tint.
constexpr const char* ScreenBlurCode = R"(
uniform float _BlurSize;
vec4 Shade(vec2 uv) {
    vec2 stride = (_Pass == 0 ? vec2(_MainTex_TexelSize.x, 0.0) : vec2(0.0, _MainTex_TexelSize.y)) * _BlurSize;
    vec4 sum = texture(_MainTex, uv) * 0.4026;
    sum += (texture(_MainTex, uv + stride) + texture(_MainTex, uv - stride)) * 0.2442;
    sum += (texture(_MainTex, uv + 2.0 * stride) + texture(_MainTex, uv - 2.0 * stride)) * 0.0545;
    return sum * _Tint;
})";

Shared<Shader> BuiltInShader(std::string_view name) {
    static const List<Shared<Shader>> shaders = {
        MakeShared<Shader>(Shader{"Standard", ""}),
        MakeShared<Shader>(Shader{"Grey", GreyCode}),
        MakeShared<Shader>(Shader{"Blur", BlurCode}),
        MakeShared<Shader>(Shader{"ScreenBlur", ScreenBlurCode}),
    };
    return shaders.Find([&](const Shared<Shader>& shader) { return shader->name == name; });
}

/// Takes from `text` what lies before the separator, without the white space around it.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    // `find` gives npos when there is no separator, and the minimum turns this into the whole
    // text. With a space, "blend Additive" gives "blend" and leaves "Additive"; "code" gives
    // "code" and leaves nothing.
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view taken = text.substr(0, end);
    // Without a separator, `end + 1` lies past the text, and a view must not lose more than it
    // has.
    text.remove_prefix(std::min(end + 1, text.size()));
    return Strings::TrimView(taken);
}

template <class T>
T Parsed(std::string_view text) {
    T value{};
    if (!CodecOf<T>().FromText(&value, text)) throw Error(Format("cannot use the value '{}'", text));
    return value;
}

[[maybe_unused]] const bool s_registeredMaterial = Assets::RegisterDecoder(
    Material::Kind, [](std::string_view, std::string_view bytes) -> Shared<Asset> { return Material::Parse(bytes); });

} // namespace

// `GetShader` dereferences the pointer unchecked, so each way of making a material must leave a
// shader in it.
Material::Material() : m_shader(BuiltInShader("Standard")) {}

Shared<Material> Material::BuiltIn(std::string_view shaderName) {
    const auto shader = BuiltInShader(shaderName);
    if (!shader) return {};
    auto material = MakeShared<Material>();
    material->name = shaderName;
    material->m_shader = shader;
    return material;
}

Shared<Material> Material::Grey() {
    static const Shared<Material> grey = BuiltIn("Grey");
    return grey;
}

Shared<Material> Material::Parse(std::string_view text) {
    auto material = MakeShared<Material>();
    Shader shader{"Standard", ""};
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = TakeUpTo(text, '\n');
        try {
            // The code is the whole rest of the text, so taking it empties `text` and ends the
            // loop.
            if (line == "code")
                shader.code = std::exchange(text, {});
            else if (line.starts_with("shader "))
                shader.name = Strings::TrimView(line.substr(line.find(' ')));
            else if (!line.empty() && !line.starts_with('#'))
                material->ReadLine(line);
        } catch (const Error& error) {
            throw Error(Format("line {}: {}", number, error.what()));
        }
    }
    // Code makes a shader of the file's own, even under a built-in name. Without code the name
    // must be built in, and a file that names no shader gets "Standard".
    material->m_shader = shader.code.empty() ? BuiltInShader(shader.name) : MakeShared<Shader>(shader);
    if (!material->m_shader) throw Error(Format("the shader '{}' is not built in and has no code", shader.name));
    return material;
}

void Material::ReadLine(std::string_view line) {
    const std::string_view keyword = TakeUpTo(line, ' ');
    // Without this, a second space after the keyword would make the property's name empty.
    line = Strings::TrimView(line);
    if (keyword == "blend") {
        m_blend = Parsed<EBlend>(line);
        return;
    }
    const std::string_view property = TakeUpTo(line, ' ');
    const std::string_view value = Strings::TrimView(line);
    // Not through the setters, which belong to the main thread: the packer parses materials too.
    if (keyword == "float") {
        m_values.Set(property, {Parsed<float>(value)});
    } else if (keyword == "vector") {
        m_values.Set(property, Parsed<Vec4>(value));
    } else if (keyword == "color") {
        const Color color = Parsed<Color>(value);
        m_values.Set(property, {color.r, color.g, color.b, color.a});
    } else if (keyword == "texture" && !value.empty()) {
        m_texturePaths.Set(property, std::string(value));
    } else {
        throw Error(Format("cannot read the setting '{}'", keyword));
    }
}

Shared<Material> Material::Clone() const {
    return MakeShared<Material>(*this);
}

void Material::SetBlend(EBlend blend) {
    m_blend = blend;
    Loop::MarkChanged();
}

int Material::ColorMask() const {
    // The mask is stored as a number like other properties. Red and alpha alone are 8 + 1 = 9;
    // unset, it reads as 15.
    return Numbers::Truncate(m_values.Get("_ColorMask", {AllChannels}).x);
}

void Material::SetRenderQueue(int queue) {
    m_renderQueue = queue;
    Loop::MarkChanged();
}

bool Material::HasProperty(std::string_view name) const {
    return m_values.Contains(name) || m_textures.Contains(name) || m_texturePaths.Contains(name);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // An equal value is no change, so setting the same one every frame does not mark any.
    if (const Vec4* old = m_values.Find(name); old && *old == value) return;
    m_values.Set(name, value);
    Loop::MarkChanged();
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = m_values.Get(name, {1, 1, 1, 1});
    return {value.x, value.y, value.z, value.w};
}

Shared<Texture> Material::GetTexture(std::string_view name) const {
    if (const auto* texture = m_textures.Find(name)) return *texture;
    const std::string* path = m_texturePaths.Find(name);
    if (!path) return {};
    // The result is stored even when it is empty, so a missing picture is looked for and logged
    // once, not at each call.
    const auto texture = m_textures.Set(name, Assets::Find<Texture>(*path));
    if (!texture) Log::Error("The material '{}' lacks its picture '{}'", this->name, *path);
    return texture;
}

void Material::SetTexture(std::string_view name, Shared<Texture> texture) {
    m_textures.Set(name, std::move(texture));
    Loop::MarkChanged();
}

// Built-in names are tried before paths, so they hide an asset of the same name. A name found
// nowhere leaves `value` empty and gives false; an empty text also leaves it empty but succeeds.
bool ParseValue(std::string_view text, Shared<Material>& value) {
    if (text.empty()) {
        value = nullptr;
    } else if (text == "Additive") {
        value = MakeShared<Material>();
        value->SetBlend(EBlend::Additive);
    } else if (value = Material::BuiltIn(text); !value) {
        value = Assets::Find<Material>(text);
    }
    return value || text.empty();
}

} // namespace Engine
