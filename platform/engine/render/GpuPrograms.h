// The shader programs of a renderer, each compiled when it is first used.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Shader;

class GpuPrograms {
public:
    /// Where every program expects the parts of a vertex.
    enum Attribute : unsigned { kPosition, kUv, kColor };

    GpuPrograms() = default;
    ~GpuPrograms();
    GpuPrograms(const GpuPrograms&) = delete;
    GpuPrograms& operator=(const GpuPrograms&) = delete;

    /// Positions are given in the pixels of a surface of this size.
    void beginFrame(int width, int height);

    void useTextured();
    void useSolid();
    /// A shader that does not compile is a fault, once; its picture is then drawn plainly.
    void use(const Shader& shader);

    /// Whether the program that draws with `shader`, or else plainly with or without a texture, is still to compile.
    bool isNew(const Shader* shader, bool textured) const;
    /// Compiles it, without using it yet.
    void prepare(const Shader* shader, bool textured);

private:
    unsigned program(const Shader& shader);
    unsigned textured();
    unsigned solid();
    void bind(unsigned program);

    std::unordered_map<std::string, unsigned> m_bySource;
    unsigned m_textured = 0;
    unsigned m_solid = 0;
    unsigned m_bound = 0;
    int m_width = 1;
    int m_height = 1;
};

}  // namespace engine
