/*
 * Uploads textures to GL when they are first drawn, and deletes them once they are unreferenced or
 * the budget is exceeded. In a frame, `beginFrame` settles the density, `decodeAhead` may fill
 * `m_decoded` from files, `use` makes residents of decoded, file or in-memory pictures, and
 * `endFrame` evicts. `m_bytes` is the sum over the residents, kept by `upload` and `drop`.
 */
#include "engine/render/GpuTextures.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kDenseAboveScale = 1.25f;
constexpr std::size_t kPlainBudget = std::size_t{64} << 20;
constexpr std::size_t kDenseBudget = 3 * kPlainBudget;

void uploadEdits(const GpuTextures::Resident& resident) {
    const auto [begin, end] = resident.texture->takeEdits();
    if (begin == end) return;
    const Bitmap& bitmap = resident.texture->bitmap();
    glBindTexture(GL_TEXTURE_2D, resident.handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, bitmap.width, end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.at(0, begin));
}

}  // namespace

void GpuTextures::beginFrame(float pixelScale) {
    ++m_frame;
    const bool dense = pixelScale > kDenseAboveScale;
    // Residents and decoded bitmaps belong to the old density, so a change discards both. A scale
    // of exactly 1.25 still takes the plain files.
    if (std::exchange(m_dense, dense) != dense) clear();
}

void GpuTextures::decodeAhead(const std::vector<std::shared_ptr<Texture>>& textures, std::size_t mostThreads,
                              const std::function<void()>& meanwhile) {
    std::vector<std::shared_ptr<Texture>> files;
    std::vector<std::string> paths;
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (!texture->isFile() || m_residents.contains(texture.get()) || m_decoded.contains(texture) ||
            std::ranges::count(files, texture)) {
            continue;
        }
        files.push_back(texture);
        paths.push_back(texture->source(m_dense));
    }
    if (files.empty()) {
        // The caller relies on this work being done even when there is nothing to read.
        if (meanwhile) meanwhile();
        return;
    }
    // A file that cannot be read is left to `use`, which says so.
    std::vector<std::optional<Bitmap>> bitmaps = readPictures(paths, mostThreads, meanwhile);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (bitmaps[i]) m_decoded.insert_or_assign(files[i], std::move(*bitmaps[i]));
    }
}

GpuTextures::Pictures GpuTextures::takePictures() {
    return {.dense = m_dense, .bitmaps = std::exchange(m_decoded, {})};
}

void GpuTextures::adopt(Pictures pictures) {
    // With the density taken over too, a first `beginFrame` at that density sees no change and
    // does not clear these bitmaps.
    m_dense = pictures.dense;
    m_decoded = std::move(pictures.bitmaps);
}

const GpuTextures::Resident& GpuTextures::use(const std::shared_ptr<Texture>& texture) {
    // The key is a bare pointer. The `shared_ptr` in the entry keeps the texture alive, so no
    // other texture can turn up at that address; a null one marks an entry made just now.
    Resident& resident = m_residents[texture.get()];
    resident.lastFrame = m_frame;
    if (resident.texture) {
        uploadEdits(resident);
        return resident;
    }
    resident.texture = texture;
    if (const auto decoded = m_decoded.find(texture); decoded != m_decoded.end()) {
        upload(resident, decoded->second, {0, decoded->second.height});
        m_decoded.erase(decoded);
    } else if (texture->isFile()) {
        const Bitmap bitmap = texture->decode(m_dense);
        upload(resident, bitmap, {0, bitmap.height});
    } else {
        // The upload below sends all drawn rows, so the edits noted so far are taken and dropped,
        // not sent a second time.
        texture->takeEdits();
        upload(resident, texture->bitmap(), texture->drawnRows());
    }
    return resident;
}

void GpuTextures::upload(Resident& resident, const Bitmap& bitmap, Texture::Rows drawn) {
    glGenTextures(1, &resident.handle);
    glBindTexture(GL_TEXTURE_2D, resident.handle);
    // There are no mipmaps, which GL's default minifying filter would need. ES 2 also wants
    // clamped edges for sizes that are not powers of two.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    // A page of glyphs is mostly clear at first, and nothing is drawn from the rows that nothing was drawn on.
    const bool whole = drawn.begin == 0 && drawn.end == bitmap.height;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole ? bitmap.pixels.data() : nullptr);
    // If rows 0 to 40 of a page 1024 high are drawn on, the storage was allocated without data and
    // only those 40 rows are sent.
    if (!whole && drawn.begin < drawn.end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, drawn.begin, bitmap.width, drawn.end - drawn.begin, GL_RGBA,
                        GL_UNSIGNED_BYTE, &bitmap.at(0, drawn.begin));
    }
    // Rows that were not sent hold undefined texels, so a partly drawn texture never counts as
    // opaque.
    resident.opaque = whole && bitmap.isOpaque();
    resident.bytes = bitmap.pixels.size() * sizeof(Pixel);
    m_bytes += resident.bytes;
}

void GpuTextures::endFrame() {
    m_decoded.clear();
    for (auto resident = m_residents.begin(); resident != m_residents.end();) {
        // A count of 1 is the resident's own reference.
        resident = resident->second.texture.use_count() == 1 ? drop(resident) : std::next(resident);
    }
    while (m_bytes > (m_dense ? kDenseBudget : kPlainBudget)) {
        const auto oldest =
            std::ranges::min_element(m_residents, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was drawn in this frame, so were all the others. They stay, though
        // the budget is exceeded.
        if (oldest->second.lastFrame == m_frame) break;
        drop(oldest);
    }
}

GpuTextures::Residents::iterator GpuTextures::drop(Residents::iterator resident) {
    glDeleteTextures(1, &resident->second.handle);
    m_bytes -= resident->second.bytes;
    return m_residents.erase(resident);
}

void GpuTextures::clear() {
    m_decoded.clear();
    while (!m_residents.empty()) drop(m_residents.begin());
}

}  // namespace engine
