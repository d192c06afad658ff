// The textures that a renderer keeps in its OpenGL context, within a bound on their memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class GpuTextures {
public:
    struct Resident {
        std::shared_ptr<Texture> texture;
        unsigned handle = 0;
        bool opaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    GpuTextures() = default;
    ~GpuTextures() { clear(); }
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Files read for a frame before it is drawn, and whether they are the "@2x" siblings.
    struct Pictures {
        bool dense = false;
        std::unordered_map<std::shared_ptr<Texture>, Bitmap> bitmaps;
    };

    /// `pixelScale` decides between the plain files and their "@2x" siblings.
    void beginFrame(float pixelScale);
    /// Reads at once, on up to `mostThreads` threads, those of these files that are neither resident nor read yet, for
    /// `use` in this frame, while this thread does `meanwhile`. Like `takePictures` and `adopt`, it touches no GL.
    void decodeAhead(const std::vector<std::shared_ptr<Texture>>& textures,
                     std::size_t mostThreads = kMostPictureReaders, const std::function<void()>& meanwhile = {});
    /// What `decodeAhead` read and `use` has not uploaded yet.
    Pictures takePictures();
    /// Before the first frame: uploads these in it, where it draws them at their density.
    void adopt(Pictures pictures);
    /// Uploads what is new or changed, which leaves any texture bound.
    const Resident& use(const std::shared_ptr<Texture>& texture);
    /// Drops what nothing refers to any more and, while over the budget, what has not been drawn for longest.
    /// A dropped file is decoded again when it is next drawn.
    void endFrame();

    std::size_t bytes() const { return m_bytes; }

private:
    using Residents = std::unordered_map<const Texture*, Resident>;

    void upload(Resident& resident, const Bitmap& bitmap, Texture::Rows drawn);
    Residents::iterator drop(Residents::iterator resident);
    void clear();

    Residents m_residents;
    /// Decoded ahead, until `use` uploads them or the frame ends.
    std::unordered_map<std::shared_ptr<Texture>, Bitmap> m_decoded;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 0;
    bool m_dense = false;
};

}  // namespace engine
