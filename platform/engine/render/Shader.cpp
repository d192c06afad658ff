/*
 * Looks up shader source by file name, runs the callback that sets uniforms before a draw, and
 * returns a copy that later changes to the original leave untouched.
 */
#include "engine/render/Shader.h"

#include "core/Fault.h"
#include "core/FileSearch.h"

namespace engine {

std::shared_ptr<Shader> Shader::load(const std::string& file) {
    if (auto source = FileSearch::instance().read(file)) return std::make_shared<Shader>(file, std::move(*source));
    reportFault(file + ": no such shader");
    return nullptr;
}

std::shared_ptr<const Shader> Shader::prepareDraw() {
    if (m_beforeDraw) m_beforeDraw(*this);
    return std::make_shared<Shader>(*this);
}

}  // namespace engine
