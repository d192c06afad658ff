// Pixels in memory, and the picture files they are read from and written to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The colour is already multiplied by the alpha, so filtering never drags the black of clear pixels into an edge.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Rows run from the top down.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isOpaque() const;
};

/// The size of a PNG or JPEG file, from its header alone. Nothing if it is neither, is cut off or is absurdly large.
std::optional<PixelSize> readPictureSize(const std::string& path);
std::optional<Bitmap> readPicture(const std::string& path);
/// Why `readPicture` gives nothing for the file, in a few words; empty when it reads.
std::string pictureFault(const std::string& path);
/// A screen's new pictures are a handful, and each thread costs a heap of its own.
constexpr std::size_t kMostPictureReaders = 4;
/// Reads several files at once, on up to `mostThreads` threads. An entry stays empty where `readPicture` would give
/// nothing. The calling thread does `meanwhile` first, if given, and then reads too.
std::vector<std::optional<Bitmap>> readPictures(const std::vector<std::string>& paths,
                                                std::size_t mostThreads = kMostPictureReaders,
                                                const std::function<void()>& meanwhile = {});
bool writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
