/*
 * Finds and measures picture files for load, decodes them on request, and tracks changed rows for
 * pages kept in memory. Loading goes through a cache by requested name and then one by full path,
 * so that different names for one file can share a texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>

#include "core/Fault.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

void reportBroken(const std::string& path) {
    reportFault(path + ": " + pictureFault(path));
}

std::string densePath(const std::string& path) {
    std::filesystem::path dense = path;
    dense.replace_filename(dense.stem().string() + "@2x" + dense.extension().string());
    std::error_code ignored;
    return std::filesystem::is_regular_file(dense, ignored) ? dense.string() : path;
}

std::shared_ptr<Texture> measure(const std::string& path) {
    if (const auto size = readPictureSize(path)) return std::make_shared<Texture>(path, *size);
    reportBroken(path);
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& name) {
    static AssetCache<Texture> s_byName;
    static AssetCache<Texture> s_byPath;
    return s_byName.get(name, [](const std::string& file) -> std::shared_ptr<Texture> {
        const std::string path = FileSearch::instance().fullPath(file);
        if (!path.empty()) return s_byPath.get(path, measure);
        reportFault(file + ": no such picture");
        return nullptr;
    });
}

std::string Texture::source(bool dense) const {
    return dense ? densePath(m_path) : m_path;
}

Bitmap Texture::decode(bool dense) const {
    const std::string path = source(dense);
    if (auto bitmap = readPicture(path)) return std::move(*bitmap);
    reportBroken(path);
    return Bitmap(1, 1);
}

std::shared_ptr<Texture> Texture::blank(int width, int height) {
    auto page = std::make_shared<Texture>(Bitmap(width, height));
    // The bitmap constructor counts every row as drawn, but a new page is clear.
    page->m_drawn = {};
    return page;
}

namespace {

Texture::Rows joined(Texture::Rows rows, Texture::Rows more) {
    // An empty range must not take part: {0, 0} joined with {40, 50} would otherwise give {0, 50}.
    if (rows.begin >= rows.end) return more;
    return {std::min(rows.begin, more.begin), std::max(rows.end, more.end)};
}

}  // namespace

Bitmap& Texture::edit(Rows rows) {
    m_edits = joined(m_edits, rows);
    m_drawn = joined(m_drawn, rows);
    return m_bitmap;
}

}  // namespace engine
