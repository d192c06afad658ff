/*
 * Finds pictures by name, first among the frames of loaded sheets and then among files, and cuts
 * checked rectangles out of them. The frames live in one shared `FrameSheets`, reached through
 * `current`, which rereads the sheets when the file search has moved to another generation.
 * `loadFrameSheet` fills it; `Picture::load` and `Picture::exists` ask it in the same order, so
 * they agree on names.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/render/AssetJson.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class FrameSheets {
public:
    static FrameSheets& current() {
        static FrameSheets s_sheets;
        s_sheets.refresh();
        return s_sheets;
    }

    // The pointer leads into `m_frames` and dies when a refresh clears the map, so `Picture::load`
    // copies the picture at once.
    const Picture* find(const std::string& name) const {
        const auto frame = m_frames.find(name);
        return frame == m_frames.end() ? nullptr : &frame->second;
    }

    bool add(const std::string& file) {
        if (std::ranges::count(m_files, file) > 0) return true;
        const Json sheet = readAssetJson(file);
        const Picture image = sheet ? Picture::loadBeside(file, sheet["image"].asString()) : Picture();
        if (!image) return false;
        if (!sheet["frames"].isObject()) {
            reportFault(file + ": \"frames\" is missing");
            return false;
        }
        for (const auto& [name, area] : sheet["frames"].members()) {
            const Picture frame = image.checkedPart(area);
            if (!frame) {
                reportFault(file + ": frame \"" + name + "\" is not a rectangle inside the image");
                return false;
            }
            // All sheets share one set of names: a later frame replaces an earlier one of the same
            // name.
            m_frames[name] = frame;
        }
        // Listed only after every frame has passed, so a sheet that failed is read again when it
        // is next added.
        m_files.push_back(file);
        return true;
    }

private:
    /// A sheet is loaded once and relied on for good, so after a download it is read again rather than forgotten.
    void refresh() {
        const FileSearch& files = FileSearch::instance();
        if (std::exchange(m_generation, files.generation()) == files.generation()) return;
        m_frames.clear();
        // The list is emptied first because `add` returns early for a file that is still in it.
        for (const std::string& file : std::exchange(m_files, {})) {
            if (files.exists(file)) add(file);
        }
    }

    std::uint64_t m_generation = 0;
    std::vector<std::string> m_files;
    std::unordered_map<std::string, Picture> m_frames;
};

}  // namespace

Picture Picture::load(const std::string& name) {
    if (const Picture* frame = FrameSheets::current().find(name)) return *frame;
    return whole(Texture::load(name));
}

bool Picture::exists(const std::string& name) {
    return FrameSheets::current().find(name) || FileSearch::instance().exists(name);
}

Picture Picture::loadBeside(const std::string& owner, const std::string& image) {
    if (image.empty() || image.find('/') != image.npos) {
        reportFault(owner + ": \"image\" must name a file in the same folder");
        return {};
    }
    const std::string path = FileSearch::instance().fullPath(owner);
    // For an owner at "/data/ui/a.json" and the image "a.png" this gives "/data/ui/a.png". Without
    // a slash, `rfind` gives `npos`, which plus 1 is 0, and the image name stands alone.
    return whole(Texture::load(path.substr(0, path.rfind('/') + 1) + image));
}

Picture Picture::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    const Rect all(0, 0, texture->width(), texture->height());
    return {std::move(texture), all};
}

Picture Picture::checkedPart(const Json& json) const {
    // A missing number becomes -1, which fails the check below.
    const Rect area(json["x"].asFloat(-1), json["y"].asFloat(-1), json["w"].asFloat(-1), json["h"].asFloat(-1));
    // Touching the edge is allowed: in a picture 128 wide, x = 100 passes with w = 28 but not with
    // w = 29. As y counts down here, `top()` is the lower edge.
    const bool inside = std::min({area.x, area.y, area.width, area.height}) >= 0 && area.right() <= rect.width &&
                        area.top() <= rect.height;
    return inside ? part(area) : Picture();
}

bool loadFrameSheet(const std::string& file) {
    return FrameSheets::current().add(file);
}

}  // namespace engine
