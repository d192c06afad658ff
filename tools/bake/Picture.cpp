/*
 * Draws SVG pictures with cairo and librsvg and encodes them as PNG or JPEG, packs drawings onto
 * sheets, measures text and collects the font files. A picture job takes its fingerprint from the
 * sizes, places and SVG text, and leaves the rendering to `make`. There each drawing has its emoji
 * marks replaced by embedded pictures, is wrapped in an SVG document of its own and is rendered
 * into its place on a shared canvas. Jobs on different threads share the cache of drawn emoji,
 * which a mutex guards.
 */
#include "tools/bake/Picture.h"

#include "tools/bake/Pixels.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace bake {
namespace {

// Left clear on all four sides of a drawing, so neighbours on a sheet are at least 4 pixels apart.
constexpr int kSheetMargin = 2;
constexpr const char* kTypeface = "M PLUS 1";
// The typeface lacks signs such as ※, ★ and ♪, and the rarer kanji of players' names.
constexpr const char* kFallbackTypeface = "VL Gothic";
constexpr const char* kEmojiTypeface = "Noto Color Emoji";

// Makes a C library's release function the deleter of a unique_ptr. The function is part of the
// type, so the pointer stores nothing extra.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The surface is declared before the pen because members are initialized in that order and the pen
// is created from it. A new surface is fully transparent.
struct Canvas {
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pen(cairo_create(surface.get())) {}

    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> pen;
};

Owned<PangoLayout, g_object_unref> layOut(const Canvas& canvas, const std::string& text, const std::string& font) {
    Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(canvas.pen.get()));
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(font.c_str()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// The SVG renderer draws emoji as black shapes, so they reach it as embedded pictures.
std::string drawEmoji(const std::string& emoji) {
    constexpr int kSide = 136;  // The font's own bitmaps, at the size below, fill this.
    const Canvas canvas(kSide, kSide);
    const auto layout = layOut(canvas, emoji, fmt::format("{} 109px", kEmojiTypeface));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // Two emoji side by side would be about 272 pixels wide, well over the 204 allowed here, while
    // a single one may run a little over the side.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || width > kSide * 3 / 2) {
        throw Error(fmt::format("\"{}\" is not one emoji of the emoji font", emoji));
    }
    // Centres the emoji. One that is 150 pixels wide starts at -7 and loses 7 pixels on either
    // side.
    cairo_move_to(canvas.pen.get(), (kSide - width) / 2, (kSide - height) / 2);
    pango_cairo_show_layout(canvas.pen.get(), layout.get());

    const std::string png = encodePng(readPixels(canvas.surface.get()));
    const Owned<gchar, g_free> base64(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + base64.get();
}

// The reference outlives the lock because entries are never removed and a std::map does not move
// them. The lock is held while drawing, so no emoji is drawn twice, but other threads wait
// meanwhile. An emoji that fails is not stored.
const std::string& emojiAddress(const std::string& emoji) {
    static std::mutex s_mutex;
    static std::map<std::string, std::string> s_addresses;
    const std::lock_guard lock(s_mutex);
    const auto known = s_addresses.find(emoji);
    return (known != s_addresses.end() ? known : s_addresses.emplace(emoji, drawEmoji(emoji)).first)->second;
}

// Replaces what stands between the quotes of an attribute such as href="emoji:X" with a data
// address. The opening quote is copied with the text before it, and the closing one stays in `svg`
// to be copied with the text after it.
std::string embedEmoji(std::string_view svg) {
    constexpr std::string_view kMark = "\"emoji:";
    std::string result;
    for (size_t mark = svg.find(kMark); mark != svg.npos; mark = svg.find(kMark)) {
        result += svg.substr(0, mark + 1);
        svg.remove_prefix(mark + kMark.size());
        const std::string emoji(svg.substr(0, svg.find('"')));
        result += emojiAddress(emoji);
        svg.remove_prefix(emoji.size());
    }
    return result += svg;
}

void draw(const Drawing& drawing, const Canvas& canvas, double scale) {
    // The viewBox lets the SVG use coordinates from 0 to its own width and height, whatever its
    // place on the canvas and the scale.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 {} {}">{}</svg>)",
        drawing.width, drawing.height, embedEmoji(drawing.svg));
    const RsvgRectangle place{drawing.x * scale, drawing.y * scale, drawing.width * scale, drawing.height * scale};
    cairo_t* pen = canvas.pen.get();
    // The drawings of a picture share one pen, and clips intersect: without the reset, a drawing
    // beside the previous one would be cut away entirely.
    cairo_reset_clip(pen);
    cairo_rectangle(pen, place.x, place.y, place.width, place.height);
    cairo_clip(pen);

    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
    if (!handle || !rsvg_handle_render_document(handle.get(), pen, &place, &failure)) {
        // Frees the GError after its message has been copied into the Error.
        const Owned<GError, g_error_free> owner(failure);
        throw Error(failure->message);
    }
}

std::string render(const std::string& source, const Picture& picture, int scale, bool jpeg) {
    const Canvas canvas(picture.width * scale, picture.height * scale);
    for (const Drawing& drawing : picture.drawings) {
        try {
            draw(drawing, canvas, scale);
        } catch (const Error& error) {
            // The inner message tells only what went wrong, so the source and the drawing are put
            // in front of it here.
            throw Error(fmt::format("{}: {}: {}", source, drawing.name, error.what()));
        }
    }
    Pixels pixels = readPixels(canvas.surface.get());
    return jpeg ? encodeJpeg(pixels) : encodePng(pixels);
}

std::string fontFile(const char* family, const char* style) {
    const std::string query = fmt::format("{}:style={}", family, style);
    const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    // FcFontList returns only fonts that match the pattern, where a best-match search would hand
    // back some other font for a missing one.
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, pattern.get(), wanted.get()));
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw Error(fmt::format("keifont.ttf: the font {} {} is not installed", family, style));
    }
    // `file` points into `fonts`, so the path is copied into the result before the set is
    // released.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

Picture packSheet(std::vector<Drawing> drawings) {
    std::ranges::sort(drawings, [](const Drawing& a, const Drawing& b) {
        // With a and b swapped for the height alone, taller drawings come first and equal heights
        // go by name.
        return std::tie(b.height, a.name) < std::tie(a.height, b.name);
    });
    double area = 0;
    int limit = 0;
    for (const Drawing& drawing : drawings) {
        area += (drawing.width + 2 * kSheetMargin) * (drawing.height + 2 * kSheetMargin);
        limit = std::max(limit, drawing.width + 2 * kSheetMargin);
    }
    // Aims at a roughly square sheet, but never narrower than the widest drawing. Four drawings of
    // 96 by 96 take 100 by 100 each with margins, so the limit is 200 * 1.2 = 240: two fit on a
    // shelf, and the sheet becomes 200 by 200.
    limit = std::max(limit, static_cast<int>(std::sqrt(area) * 1.2));

    // Shelves, tallest first.
    Picture sheet;
    int left = 0;
    int top = 0;
    for (Drawing& drawing : drawings) {
        // The limit holds the widest drawing, so a shelf gets at least one. The next shelf starts
        // at the sheet's height so far, below everything already placed.
        if (left + drawing.width + 2 * kSheetMargin > limit) {
            left = 0;
            top = sheet.height;
        }
        drawing.x = left + kSheetMargin;
        drawing.y = top + kSheetMargin;
        left = drawing.x + drawing.width + kSheetMargin;
        sheet.width = std::max(sheet.width, left);
        sheet.height = std::max(sheet.height, drawing.y + drawing.height + kSheetMargin);
    }
    sheet.drawings = std::move(drawings);
    return sheet;
}

Job pictureJob(const std::string& source, const std::string& name, Picture picture, bool dense) {
    const bool jpeg = name.ends_with(".jpg");
    if (!jpeg && !name.ends_with(".png")) {
        throw Error(fmt::format("the picture \"{}\" is neither .png nor .jpg", name));
    }
    Job job{.source = source, .names = {name}, .slow = picture.width * picture.height > 512 * 512};
    if (dense) {
        job.names.push_back(std::string(name).insert(name.rfind('.'), "@2x"));
    }
    std::string everything = fmt::format("{} {}", picture.width, picture.height);
    for (const Drawing& drawing : picture.drawings) {
        // Drawing names are left out, as rendering uses them only in error messages.
        everything += fmt::format(" {} {} {} {} {}", drawing.x, drawing.y, drawing.width, drawing.height, drawing.svg);
    }
    job.fingerprint = sha256(everything);
    // The picture is moved away only here, after its size and drawings have been read for the
    // fields above.
    job.make = [source, picture = std::move(picture), dense, jpeg] {
        std::vector files{render(source, picture, 1, jpeg)};
        if (dense) {
            // Drawn anew from the SVG at twice the size, not enlarged from the first file. The
            // order matches `names`.
            files.push_back(render(source, picture, 2, jpeg));
        }
        return files;
    };
    return job;
}

double textWidth(const std::string& text, double size) {
    constexpr int kMeasuringSize = 200;  // Large, so that rounding to pixels does not show.
    // Nothing is drawn, so one pixel is enough to create a layout.
    const Canvas canvas(1, 1);
    const auto layout = layOut(canvas, text, fmt::format("{}, Ultra-Bold {}px", kTypeface, kMeasuringSize));
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // Scales the measured width down: 500 pixels at the measuring size make 60 at size 24.
    return width * size / kMeasuringSize;
}

Job typefaceJob() {
    return {.source = "the typeface",
            .names = {"keifont.ttf", "keifont.fallback.ttf", "emoji.ttf"},
            .fingerprint = sha256(std::string(kTypeface) + kFallbackTypeface + kEmojiTypeface),
            .bundled = true,
            .make = [] {
                // The order must match `names`: main typeface, fallback, emoji.
                return std::vector{readFile(fontFile(kTypeface, "ExtraBold")),
                                   readFile(fontFile(kFallbackTypeface, "Regular")),
                                   readFile(fontFile(kEmojiTypeface, "Regular"))};
            }};
}

}  // namespace bake
