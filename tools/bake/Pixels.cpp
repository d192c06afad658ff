#include "tools/bake/Pixels.h"

#include "tools/bake/Job.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <mutex>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

Pixels::Rgba unmultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        const uint32_t value = argb >> shift & 255;
        return static_cast<uint8_t>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

void bleedEdges(Pixels& pixels) {
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            Pixels::Rgba& pixel = pixels.data[y * pixels.width + x];
            if (pixel.alpha != 0) {
                continue;
            }
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, pixels.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, pixels.width - 1); ++column) {
                    const Pixels::Rgba neighbour = pixels.data[row * pixels.width + column];
                    pixel = neighbour.alpha > pixel.alpha ? neighbour : pixel;
                }
            }
            pixel.alpha = 0;
        }
    }
}

}  // namespace

Pixels readPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    pixels.data.resize(static_cast<size_t>(pixels.width) * pixels.height);
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    std::transform(argb, argb + pixels.data.size(), pixels.data.begin(), unmultiply);
    bleedEdges(pixels);
    return pixels;
}

std::string encodePng(const Pixels& pixels) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(pixels.width),
                    .height = static_cast<png_uint_32>(pixels.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data.data(), 0, nullptr)) {
        throw Error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(Pixels& pixels) {
    // The library keeps unguarded global state.
    static std::mutex s_mutex;
    const std::lock_guard lock(s_mutex);

    constexpr size_t kHeaderRoom = 4096;
    std::string bytes(pixels.data.size() * sizeof(Pixels::Rgba) + kHeaderRoom, '\0');
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SaveJPG_RW(surface, stream, 0, kJpegQuality) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    if (!saved) {
        throw Error(SDL_GetError());
    }
    return bytes;
}

}  // namespace bake
