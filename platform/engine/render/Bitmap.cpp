#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

int readBigEndian(std::istream& file, std::size_t count) {
    std::uint32_t value = 0;
    for (const unsigned char byte : readBytes(file, count)) value = value << 8 | byte;
    return static_cast<int>(value);
}

bool endsWith(std::istream& file, std::string_view tail) {
    file.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    return readBytes(file, tail.size()) == tail;
}

std::optional<PixelSize> pngSize(std::istream& file) {
    if (readBytes(file, 14) != "NG\r\n\x1a\n\0\0\0\rIHDR"sv) return std::nullopt;
    const PixelSize size{readBigEndian(file, 4), readBigEndian(file, 4)};
    return endsWith(file, "IEND\xae\x42\x60\x82") ? std::optional(size) : std::nullopt;
}

std::optional<PixelSize> jpegSize(std::istream& file) {
    while (file.get() == 0xff) {
        const int marker = file.get();
        const int length = readBigEndian(file, 2);
        if (length < 2) break;
        if (marker >= 0xc0 && marker <= 0xc2) {
            file.ignore();
            const int height = readBigEndian(file, 2);
            const int width = readBigEndian(file, 2);
            // The decoder would paint the missing part of a cut-off file grey and call it a success.
            return endsWith(file, "\xff\xd9") ? std::optional(PixelSize{width, height}) : std::nullopt;
        }
        file.ignore(length - 2);
    }
    return std::nullopt;
}

void premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

std::optional<PixelSize> readPictureSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string magic = readBytes(file, 2);
    std::optional<PixelSize> size;
    if (magic == "\x89P") size = pngSize(file);
    if (magic == "\xff\xd8") size = jpegSize(file);
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kMaxSide) {
        return std::nullopt;
    }
    return size;
}

std::optional<Bitmap> readPicture(const std::string& path) {
    if (!readPictureSize(path)) return std::nullopt;
    const Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
        std::copy_n(row, bitmap.width, &bitmap.at(0, y));
    }
    std::ranges::for_each(bitmap.pixels, premultiply);
    return bitmap;
}

std::vector<std::optional<Bitmap>> readPictures(const std::vector<std::string>& paths, std::size_t mostThreads,
                                                const std::function<void()>& meanwhile) {
    // The decoders set themselves up on first use, which must not happen on two threads at once.
    static const bool s_decodersReady = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)s_decodersReady;

    std::vector<std::optional<Bitmap>> bitmaps(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < paths.size();) bitmaps[i] = readPicture(paths[i]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({cores, std::max<std::size_t>(mostThreads, 1), paths.size()});
    // While the calling thread is busy with something else, the readers start without it.
    const std::size_t helperCount = meanwhile ? threads : std::max<std::size_t>(threads, 1) - 1;
    if (helperCount == 0) {
        if (meanwhile) meanwhile();
        work();
        return bitmaps;
    }
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 0; i < helperCount; ++i) helpers.emplace_back(work);
        if (meanwhile) meanwhile();
        work();
    }
    // Each thread frees into a heap of its own, which would otherwise keep what it freed.
    malloc_trim(0);
    return bitmaps;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    std::vector<Pixel> pixels = bitmap.pixels;
    for (Pixel& pixel : pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
