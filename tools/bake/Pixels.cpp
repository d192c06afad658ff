/*
 * Turns a cairo surface into the bytes of a PNG or JPEG file. readPixels undoes cairo's multiplied
 * alpha and gives clear pixels the colour of the shape beside them; the encoders then read the
 * result without changing it. Both encoders write to memory and report a library failure as Error.
 */
#include "tools/bake/Pixels.h"

#include "tools/bake/Job.h"

#include <cstdio>  // The JPEG library uses FILE without including it.

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

// Adding half the divisor rounds to the nearest: alpha 128 with a stored 64 gives (64 * 255 + 64)
// / 128 = 128. A multiplied channel is at most alpha, so the result fits a byte. Alpha 0 is kept
// away from the division.
Pixels::Rgba unmultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
        const uint32_t value = argb >> shift & 255;
        return static_cast<uint8_t>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// During the search the pixel borrows its neighbour's alpha, so that the most opaque neighbour
// wins, and the first one found wins a tie.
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
            // Clear again before the next pixel looks at this one, or colour would creep on
            // instead of stopping after one pixel.
            pixel.alpha = 0;
        }
    }
}

// The JPEG library reports an error by calling a function that must not return; this one jumps back to the encoder.
struct JpegErrors {
    // Has to stay first: leaveJpeg gets a pointer to this member and casts it to the whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leaveJpeg(j_common_ptr encoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(encoder->err)->escape, 1);
}

// Nothing with a destructor may live in here, since an error jumps out of it. The library allocates `bytes`.
bool compressJpeg(const Pixels& pixels, unsigned char*& bytes, unsigned long& size,
                  std::array<char, JMSG_LENGTH_MAX>& problem) {
    jpeg_compress_struct encoder;
    JpegErrors errors;
    encoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    // Returns 0 when set and 1 when leaveJpeg jumps here. The message is formatted before the
    // encoder it comes from is destroyed.
    if (setjmp(errors.escape)) {
        errors.manager.format_message(reinterpret_cast<j_common_ptr>(&encoder), problem.data());
        jpeg_destroy_compress(&encoder);
        return false;
    }
    jpeg_create_compress(&encoder);
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = static_cast<JDIMENSION>(pixels.width);
    encoder.image_height = static_cast<JDIMENSION>(pixels.height);
    encoder.input_components = 4;
    // Lets rows go in as they are, with the alpha byte ignored. jpeg_set_defaults reads this
    // field, so it is set first.
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        const Pixels::Rgba* row = &pixels.data[static_cast<size_t>(encoder.next_scanline) * pixels.width];
        JSAMPROW rows[] = {const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(row))};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    return true;
}

}  // namespace

Pixels readPixels(cairo_surface_t* surface) {
    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(surface);
    Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    pixels.data.resize(static_cast<size_t>(pixels.width) * pixels.height);
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // Takes the surface as one run of 32-bit pixels, so its rows must follow each other without
    // padding.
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
    // An upper bound, so one write is enough; the call then puts the real length into `size`.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data.data(), 0, nullptr)) {
        throw Error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Pixels& pixels) {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    std::array<char, JMSG_LENGTH_MAX> problem{};
    if (!compressJpeg(pixels, bytes, size, problem)) {
        std::free(bytes);
        throw Error(problem.data());
    }
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

}  // namespace bake
