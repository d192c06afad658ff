// The pixels of one picture file, or of one glyph page. A file is only measured here: it is decoded when a renderer
// first draws it, so a scene that is never drawn costs next to nothing.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    /// Rows from `begin` up to `end`.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// Null, after a fault, if the file is missing or broken.
    static std::shared_ptr<Texture> load(const std::string& name);

    Texture(std::string path, PixelSize size) : m_path(std::move(path)), m_size(size) {}
    /// Pixels that stay in memory and may change.
    explicit Texture(Bitmap bitmap)
        : m_size{bitmap.width, bitmap.height}, m_bitmap(std::move(bitmap)), m_drawn{0, m_size.height} {}
    /// A clear page, to draw on with `edit`.
    static std::shared_ptr<Texture> blank(int width, int height);

    /// In points, which are the pixels of the plain file.
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }

    bool isFile() const { return !m_path.empty(); }
    /// The file to read; with `dense`, its "name@2x" sibling if it has one.
    std::string source(bool dense) const;
    /// Reads the file's source. A broken one is a fault and comes out clear.
    Bitmap decode(bool dense) const;

    const Bitmap& bitmap() const { return m_bitmap; }
    /// The pixels in memory, for changing those rows.
    Bitmap& edit(Rows rows);
    /// The rows changed since the last call.
    Rows takeEdits() { return std::exchange(m_edits, {}); }
    /// The rows that may hold anything but clear pixels. A blank page has none until it is drawn on.
    Rows drawnRows() const { return m_drawn; }

private:
    std::string m_path;
    PixelSize m_size;
    Bitmap m_bitmap;
    Rows m_edits;
    Rows m_drawn;
};

}  // namespace engine
