/*
 * Builds GL programs from one fixed vertex stage and a fragment stage per shader source, and
 * remembers which one is bound. Programs come from `program`, which links a source the first time
 * it meets it, and go to `bind`, which makes them current and tells them the surface size.
 * `beginFrame` sets that size, so it has to come before the first use in a frame. Linking, binding
 * and the destructor need the GL context to be current.
 */
#include "engine/render/GpuPrograms.h"

#include <GLES2/gl2.h>

#include "core/Fault.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Maps frame pixels to GL's range of -1 to 1. `u_pixel` is 2 / size, so on a surface 800 wide x =
// 0 gives -1, 400 gives 0 and 800 gives 1.
constexpr const char* kVertexSource = R"(
uniform vec2 u_pixel;
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_pixel - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// Medium precision cannot tell the texels of a full-screen picture apart.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
#line 1
)";

/// Returns the compiler's complaint, if it has one.
std::string attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    char log[512] = {};
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glAttachShader(program, stage);
    // GL only marks an attached stage for deletion, so it lives on until the program is deleted.
    glDeleteShader(stage);
    return log;
}

GLuint link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    const std::string complaint = attach(program, GL_FRAGMENT_SHADER, kFragmentPrelude + shader.source());
    // Locations take effect at the next link, so they are set before it. One vertex layout then
    // serves every program.
    glBindAttribLocation(program, GpuPrograms::kPosition, "a_position");
    glBindAttribLocation(program, GpuPrograms::kUv, "a_uv");
    glBindAttribLocation(program, GpuPrograms::kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    reportFault(shader.name() + ": the shader does not compile: " + complaint);
    glDeleteProgram(program);
    return 0;
}

}  // namespace

GpuPrograms::~GpuPrograms() {
    for (const auto& [source, program] : m_bySource) glDeleteProgram(program);
}

void GpuPrograms::beginFrame(int width, int height) {
    m_width = width;
    m_height = height;
    // Makes the first `bind` of the frame send `u_pixel` again, as the size may have changed.
    m_bound = 0;
}

void GpuPrograms::useTextured() {
    bind(textured());
}

void GpuPrograms::useSolid() {
    bind(solid());
}

bool GpuPrograms::isNew(const Shader* shader, bool textured) const {
    if (shader) return !m_bySource.contains(shader->source());
    return !(textured ? m_textured : m_solid);
}

void GpuPrograms::prepare(const Shader* shader, bool textured) {
    if (shader) {
        program(*shader);
    } else {
        textured ? this->textured() : solid();
    }
}

unsigned GpuPrograms::textured() {
    if (!m_textured) {
        m_textured = program({"picture", "void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; }"});
    }
    return m_textured;
}

unsigned GpuPrograms::solid() {
    if (!m_solid) m_solid = program({"solid colour", "void main() { gl_FragColor = v_color; }"});
    return m_solid;
}

void GpuPrograms::use(const Shader& shader) {
    const GLuint custom = program(shader);
    if (!custom) return useTextured();
    bind(custom);
    // Sent at each use, even if the program was bound already: shaders of equal source share a
    // program but may carry different values. GL ignores a name the program lacks, whose location
    // is -1.
    for (const auto& [name, value] : shader.uniforms()) {
        const GLint location = glGetUniformLocation(custom, name.c_str());
        if (const float* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else {
            glUniform4fv(location, 1, std::get<std::array<float, 4>>(value).data());
        }
    }
}

unsigned GpuPrograms::program(const Shader& shader) {
    // The entry starts at 0 and stays 0 if linking fails, so a broken source is neither linked nor
    // reported again.
    const auto [entry, isNew] = m_bySource.try_emplace(shader.source(), 0);
    if (isNew) entry->second = link(shader);
    return entry->second;
}

void GpuPrograms::bind(unsigned program) {
    if (std::exchange(m_bound, program) == program) return;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "u_pixel"), 2.0f / m_width, 2.0f / m_height);
}

}  // namespace engine
