// A fragment shader from a file, with the values of its uniforms. The file is GLSL ES 1.00 and finds these declared:
//
//     uniform sampler2D u_texture;  varying vec2 v_uv;  varying vec4 v_color;
//
// Colours are premultiplied by their alpha, both those it reads and the one it writes.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace engine {

class Shader {
public:
    using Value = std::variant<float, std::array<float, 4>>;

    /// A new shader with no uniforms set. Null, after a fault, if the file is missing.
    static std::shared_ptr<Shader> load(const std::string& file);

    Shader(std::string name, std::string source) : m_name(std::move(name)), m_source(std::move(source)) {}

    const std::string& name() const { return m_name; }
    const std::string& source() const { return m_source; }

    void setUniform(const std::string& name, float value) { m_uniforms[name] = value; }
    void setUniform(const std::string& name, const std::array<float, 4>& value) { m_uniforms[name] = value; }
    const std::map<std::string, Value>& uniforms() const { return m_uniforms; }

    /// `update` is called before each draw, to set the uniforms that change.
    void setBeforeDraw(std::function<void(Shader&)> update) { m_beforeDraw = std::move(update); }
    /// Runs that update, and returns the shader as it then stands.
    std::shared_ptr<const Shader> prepareDraw();

private:
    std::string m_name;
    std::string m_source;
    std::map<std::string, Value> m_uniforms;
    std::function<void(Shader&)> m_beforeDraw;
};

}  // namespace engine
