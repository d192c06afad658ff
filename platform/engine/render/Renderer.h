// Draws the director's scene with OpenGL ES 2. It belongs to the context that is current when it is made, and must be
// destroyed before that context is.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/GpuTextures.h"

namespace engine {

class Director;

class Renderer {
public:
    /// What the last frame cost.
    struct Stats {
        int drawCalls = 0;
        std::size_t quads = 0;
        std::size_t textureBytes = 0;
    };

    using Pictures = GpuTextures::Pictures;

    /// Reads the files that the director's next frame draws. It needs no GL, so that a program can read them on
    /// another thread while its GL driver loads, and give them to its renderer for its first frame.
    static Pictures readAhead(const Director& director);

    explicit Renderer(Pictures firstFrame = {});
    ~Renderer();

    /// Fills the whole frame: the scene in the director's viewport, black around it. The host presents it.
    void render(const Director& director);

    /// The frame last rendered; read it before it is presented.
    Bitmap readPixels() const;
    bool savePng(const std::string& path) const { return writePng(readPixels(), path); }

    const Stats& stats() const { return m_stats; }

private:
    struct Context;

    std::unique_ptr<Context> m_context;
    PixelSize m_frame;
    Stats m_stats;
};

}  // namespace engine
