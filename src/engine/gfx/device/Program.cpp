#include "engine/gfx/device/Program.h"

#include <GLES3/gl3.h>

#include <unordered_set>

#include "engine/gfx/device/StandardShader.h"
#include "engine/gfx/device/Window.h"

namespace Engine {
namespace {

constexpr std::string_view SlotNames[DrawList::TextureSlots] = {"_MainTex", "uTexture1", "uTexture2", "uTexture3"};
constexpr int MaxLogLength = 2048;
/// Of OpenGL ES 3.2, which the header of 3.0 lacks.
constexpr GLenum GeometryShader = 0x8DD9, MostViewports = 0x825B;
/// What a software renderer keeps for scissors, and the most a draw here asks for.
constexpr int PartsLimit = 16;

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
    const bool parted = MostParts() > 1;
    const auto has = [&](int feature) { return features & feature ? 1 : 0; };
    // Every shader of a program has the same version; a geometry shader needs 3.2.
    std::string head = Format(
        "#version {} es\n#define PARTS {}\n#define SLOTS {}\n#define GLYPHS {}\n#define SHAPES {}\n"
        "#define CLIPS {}\n#define CUTOFF {}\n#define EXTRAS {}\n",
        parted ? 320 : 300, MostParts(), slots, has(DrawList::Glyphs), has(DrawList::Shapes), has(DrawList::Clips),
        has(DrawList::MaskCutoff), code.empty() ? 0 : 1);
    if (soleSlot != AnySlot) head += "#define SOLE_SLOT\n";
    Attach(m_name, GL_VERTEX_SHADER,
           Concat(head, parted ? StandardShader::RenamedForParts : "", StandardShader::Vertex));
    if (parted) Attach(m_name, GeometryShader, head + StandardShader::Parts);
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
        if (std::string_view(name).starts_with("uPartEnds"))
            m_partEnds = glGetUniformLocation(m_name, name);
        else
            m_uniforms.push_back({name, type, glGetUniformLocation(m_name, name)});
    }
}

int Program::MostParts() {
    static const int most = [] {
        Window::EnsureContext();
        GLint major = 0, minor = 0, extensions = 0, viewports = 1;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        if (major * 10 + minor < 32) return 1;
        glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
        bool found = false;
        for (int i = 0; i < extensions; ++i)
            found = found || std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) ==
                                 "GL_OES_viewport_array";
        if (!found || !Window::Function("glScissorArrayvOES") || !Window::Function("glScissorIndexedOES")) return 1;
        glGetIntegerv(MostViewports, &viewports);
        return std::clamp(int(viewports), 1, PartsLimit);
    }();
    return most;
}

void Program::SetPartEnds(const List<int>& ends) const {
    if (m_partEnds < 0 || ends == m_setEnds) return;
    m_setEnds = ends;
    // The uniform keeps what the last draw set: the parts that this one lacks end never.
    std::array<GLint, PartsLimit> all;
    all.fill(std::numeric_limits<GLint>::max());
    std::copy_n(ends.begin(), std::min(ends.size(), all.size()), all.begin());
    glUniform1iv(m_partEnds, MostParts(), all.data());
}

namespace {
bool s_usesCounted = true;
/// The frames in which anything was drawn with a program, and the last of them: a still screen draws nothing, and
/// its programs are not unused for that.
int s_drawnFrames = 0, s_lastDrawnFrame = -1;

Dict<std::string, std::optional<Program>>& Programs() {
    static Dict<std::string, std::optional<Program>> programs;
    return programs;
}
} // namespace

List<std::string> Program::Linked() {
    List<std::string> linked;
    for (const auto& [key, program] : Programs())
        if (program) {
            // A material's code is known by its first words, on one line.
            std::string shown = key.size() > 40 ? key.substr(0, 40) + "..." : key;
            std::replace(shown.begin(), shown.end(), '\n', ' ');
            linked.push_back(Concat(shown, " unused=", s_drawnFrames - program->m_usedInDrawnFrame));
        }
    return linked;
}

const Program& Program::For(const DrawList::Batch& batch, const std::optional<Needs>& needs, int* soleSlotRead) {
    Dict<std::string, std::optional<Program>>& programs = Programs();
    // The standard shader's are found without making a name: each part of a frame asks for a few.
    constexpr int FeatureSets = 16;
    static std::optional<Program>* standard[DrawList::TextureSlots + 1][FeatureSets][DrawList::TextureSlots + 1] = {};
    static const std::string none;
    // Three textures share the program for four: compiling takes long on a software renderer.
    int slots = batch.textureCount > 2 ? DrawList::TextureSlots : batch.textureCount;
    const std::string& code = batch.material ? batch.material->GetShader().code : none;
    int features = batch.features, soleSlot = AnySlot;
    if (needs && code.empty()) {
        // Glyphs, shapes and clips are the costliest parts, each left out where nothing drawn needs it.
        features &= needs->features | ~(DrawList::Glyphs | DrawList::Shapes | DrawList::Clips);
        // The first slot alone is the program of one texture; another alone is read in its own.
        if (needs->slot == NoSlot) slots = 0;
        if (needs->slot == 0) slots = 1;
        if (needs->slot > 0) {
            slots = 0;
            soleSlot = needs->slot;
        }
    }
    // The standard program of one texture reads it as the one of a sole slot does, told which by a uniform: each
    // program linked costs the device a megabyte or more, so one serves every slot read alone.
    if (code.empty() && slots == 1) {
        slots = 0;
        soleSlot = 0;
    }
    // One that reads no texture has a program of its own, with no texture read at all. Told to read none, the program
    // of a sole slot shaded the same, its texel white, and saved the device a program; but the renderer reads the
    // texture for every pixel whatever the flag says, which made a plain colour cost three times as much, and a
    // shape's fill half again.
    if (soleSlotRead) *soleSlotRead = soleSlot;
    std::optional<Program>** known =
        code.empty() ? &standard[slots][features][soleSlot >= 0 ? soleSlot + 1 : 0] : nullptr;
    if (known && *known && **known) return ***known;
    const std::string key = Concat(slots, ' ', features, ' ', soleSlot != AnySlot ? "sole" : "", ' ', code);
    std::optional<Program>& program = programs.GetOrAdd(key);
    if (known) *known = &program;
    if (program) return *program;
    // A faulty one released and asked for again is drawn with the standard shader at once, and not logged again.
    static std::unordered_set<std::string> faulty;
    if (faulty.contains(key)) {
        program = Program(slots, features, soleSlot, {});
        return *program;
    }
    try {
        program = Program(slots, features, soleSlot, code);
    } catch (const Error& error) {
        if (code.empty()) throw;
        Log::Error("The shader '{}' is faulty: {}", batch.material->ShaderName(), error.what());
        faulty.insert(key);
        program = Program(slots, features, soleSlot, {});
    }
    return *program;
}

int Program::ReleaseUnused(int unusedFrames) {
    int released = 0;
    for (auto& [key, program] : Programs()) {
        if (!program || s_drawnFrames - program->m_usedInDrawnFrame < unusedFrames) continue;
        // The renderer keeps the one in use until another is; none is between frames.
        if (!released) glUseProgram(0);
        glDeleteProgram(program->m_name);
        // The entry stays where the standard shader's table points, empty, and is filled again at the next use.
        program.reset();
        ++released;
    }
    return released;
}

void Program::CountUses(bool counted) {
    s_usesCounted = counted;
}

void Program::Use(const DrawList::Batch& batch, const Inputs& inputs, int soleSlot) const {
    glUseProgram(m_name);
    if (s_usesCounted) {
        if (std::exchange(s_lastDrawnFrame, Time::FrameCount()) != Time::FrameCount()) ++s_drawnFrames;
        m_usedInDrawnFrame = s_drawnFrames;
    }
    int unit = 0;
    const bool sole = soleSlot >= 0 && soleSlot < DrawList::TextureSlots;
    for (const auto& [name, type, location] : m_uniforms) {
        if (type != GL_SAMPLER_2D) {
            SetUniform(location, type, name == "uSoleSlot" ? Vec4{float(soleSlot)} : ValueOf(name, batch, inputs));
            continue;
        }
        const Shared<Texture> texture =
            name == "uSoleTexture" ? (sole ? batch.textures[soleSlot] : nullptr) : TextureOf(name, batch);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, (texture ? *texture : White()).DeviceName());
        glUniform1i(location, unit++);
    }
}

} // namespace Engine
