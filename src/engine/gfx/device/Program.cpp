#include "engine/gfx/device/Program.h"

#include <GLES3/gl3.h>

#include "engine/gfx/device/StandardShader.h"

namespace Engine {
namespace {

constexpr std::string_view SlotNames[DrawList::TextureSlots] = {"_MainTex", "uTexture1", "uTexture2", "uTexture3"};
constexpr int MaxLogLength = 2048;

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[MaxLogLength] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (compiled) return;
    glDeleteProgram(program);
    throw Error(log);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[MaxLogLength] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw Error(log);
}

/// What a sampler without a texture reads.
Texture& White() {
    static const auto white = Texture::FromBitmap(Bitmap(1, 1, Color::White()));
    return *white;
}

Shared<Texture> TextureOf(std::string_view name, const DrawList::Batch& batch) {
    for (int slot = 0; slot < DrawList::TextureSlots; ++slot)
        if (name == SlotNames[slot]) return batch.textures[slot];
    return batch.material ? batch.material->GetTexture(name) : nullptr;
}

Vec4 ValueOf(std::string_view name, const DrawList::Batch& batch, const Program::Inputs& inputs) {
    if (name == "uView") {
        const Vec2 centre = inputs.view.Center();
        return {centre.x, centre.y, 2 / inputs.view.Width(), 2 / inputs.view.Height()};
    }
    if (name == "uPixel") return {inputs.pixel};
    if (name == "uCutoff") return {batch.maskCutoff};
    if (name == "_Pass") return {float(inputs.pass)};
    if (name == "_Time") return {Time::Now()};
    if (name == "_MainTex_TexelSize") {
        const Vec2 size = batch.textures[0] ? batch.textures[0]->Size() : Vec2{1, 1};
        return {1 / size.x, 1 / size.y, size.x, size.y};
    }
    return batch.material ? batch.material->GetVector(name) : Vec4();
}

void SetUniform(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_BOOL:
        case GL_INT: return glUniform1i(location, Numbers::Round(value.x));
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

} // namespace

Program::Program(int slots, int features, int soleSlot, const std::string& code) : m_name(glCreateProgram()) {
    const auto has = [&](int feature) { return features & feature ? 1 : 0; };
    std::string head = Format(
        "#version 300 es\n#define SLOTS {}\n#define GLYPHS {}\n#define SHAPES {}\n"
        "#define CLIPS {}\n#define CUTOFF {}\n#define EXTRAS {}\n",
        slots, has(DrawList::Glyphs), has(DrawList::Shapes), has(DrawList::Clips), has(DrawList::MaskCutoff),
        code.empty() ? 0 : 1);
    if (soleSlot >= 0)
        head += Format("#define SOLE_SLOT {}.0\n#define SOLE_SAMPLER {}\n", soleSlot, SlotNames[soleSlot]);
    Attach(m_name, GL_VERTEX_SHADER, head + StandardShader::Vertex);
    Attach(m_name, GL_FRAGMENT_SHADER,
           Concat(head, StandardShader::Fragment, "\n#line 1\n", code.empty() ? StandardShader::Shade : code));
    Link(m_name);

    GLint count;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        char name[256];
        GLint size;
        GLenum type;
        glGetActiveUniform(m_name, i, sizeof name, nullptr, &size, &type, name);
        m_uniforms.push_back({name, type, glGetUniformLocation(m_name, name)});
    }
}

const Program& Program::For(const DrawList::Batch& batch, const std::optional<Needs>& needs) {
    static Dict<std::string, std::optional<Program>> programs;
    // The standard shader's are found without making a name: each part of a frame asks for a few.
    constexpr int FeatureSets = 16;
    static std::optional<Program>* standard[DrawList::TextureSlots + 1][FeatureSets][DrawList::TextureSlots] = {};
    static const std::string none;
    // Three textures share the program for four: compiling takes long on a software renderer.
    int slots = batch.textureCount > 2 ? DrawList::TextureSlots : batch.textureCount;
    const std::string& code = batch.material ? batch.material->GetShader().code : none;
    int features = batch.features, soleSlot = AnySlot;
    if (needs && code.empty()) {
        // Only the costliest part is left out, glyphs and shapes together, so that few programs are compiled: each
        // takes time and memory on a software renderer.
        constexpr int Outlines = DrawList::Glyphs | DrawList::Shapes;
        if ((needs->features & Outlines) == 0) features &= ~Outlines;
        // The first slot alone is the program of one texture; another alone is read in its own.
        if (needs->slot == NoSlot) slots = 0;
        if (needs->slot == 0) slots = 1;
        if (needs->slot > 0) {
            slots = 0;
            soleSlot = needs->slot;
        }
    }
    std::optional<Program>** known = code.empty() ? &standard[slots][features][std::max(soleSlot, 0)] : nullptr;
    if (known && *known && **known) return ***known;
    std::optional<Program>& program = programs.GetOrAdd(Concat(slots, ' ', features, ' ', soleSlot, ' ', code));
    if (known) *known = &program;
    if (program) return *program;
    try {
        program = Program(slots, features, soleSlot, code);
    } catch (const Error& error) {
        if (code.empty()) throw;
        Log::Error("The shader '{}' is faulty: {}", batch.material->ShaderName(), error.what());
        program = Program(slots, features, soleSlot, {});
    }
    return *program;
}

void Program::Use(const DrawList::Batch& batch, const Inputs& inputs) const {
    glUseProgram(m_name);
    int unit = 0;
    for (const auto& [name, type, location] : m_uniforms) {
        if (type != GL_SAMPLER_2D) {
            SetUniform(location, type, ValueOf(name, batch, inputs));
            continue;
        }
        const Shared<Texture> texture = TextureOf(name, batch);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (texture ? *texture : White()).DeviceName());
        glUniform1i(location, unit++);
    }
}

} // namespace Engine
