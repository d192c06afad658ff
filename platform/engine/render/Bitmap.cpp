/*
 * Reads PNG and JPEG files into premultiplied RGBA bitmaps, and writes bitmaps as PNG. sizeOf
 * first checks the header, the end of the file and the side limits, so a file that fails these is
 * refused before any pixels are allocated. read then opens the file again, decodes it into a
 * bitmap of that size and premultiplies; the decoders refuse data whose size differs, as it would
 * not fit the buffer. The public readers wrap these two, and readPictures shares a list of files
 * among threads.
 */
#include "engine/render/Bitmap.h"

#include <cstdio>  // The JPEG library uses FILE without including it.

#include <jpeglib.h>
#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Bounds the memory for one picture: 8192 x 8192 pixels of 4 bytes are 256 MiB.
constexpr int kMaxSide = 8192;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    // A short file leaves the rest of the string zero and the stream failed; later reads then
    // yield nothing but zeros.
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

int readBigEndian(std::istream& file, std::size_t count) {
    std::uint32_t value = 0;
    // Bytes 01 2c give 1 << 8 | 0x2c = 300. unsigned char stops bytes from 0x80 up from extending
    // their sign. A 4-byte value above 0x7fffffff turns negative, which sizeOf rejects.
    for (const unsigned char byte : readBytes(file, count)) value = value << 8 | byte;
    return static_cast<int>(value);
}

bool endsWith(std::istream& file, std::string_view tail) {
    // Moves the read position, so the caller must have read all it needs. On a failed stream or a
    // file shorter than the tail, the answer is false.
    file.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    return readBytes(file, tail.size()) == tail;
}

constexpr const char* kCutOff = "cut off";

std::optional<PixelSize> pngSize(std::istream& file, std::string& why) {
    // sizeOf has already taken the first two bytes. The sv suffix keeps the zeros inside the
    // literal, where a plain one would end after six characters.
    if (readBytes(file, 14) != "NG\r\n\x1a\n\0\0\0\rIHDR"sv) {
        why = "not a PNG picture: its header is broken";
        return std::nullopt;
    }
    // Braces evaluate from left to right, so the width is read first, as IHDR stores it.
    const PixelSize size{readBigEndian(file, 4), readBigEndian(file, 4)};
    if (endsWith(file, "IEND\xae\x42\x60\x82")) return size;
    why = kCutOff;
    return std::nullopt;
}

bool isFrameMarker(int marker) {
    // Every start of frame, but the define-huffman-table, JPEG-extension and arithmetic-conditioning markers.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PixelSize> jpegSize(std::istream& file, std::string& why) {
    while (file.get() == 0xff) {
        const int marker = file.get();
        // A segment is 0xff, a marker and a length that counts its own two bytes: length 16 leaves
        // 14 to skip.
        const int length = readBigEndian(file, 2);
        if (length < 2) break;
        if (isFrameMarker(marker)) {
            if (marker > 0xc2) {
                why = "a lossless or arithmetic-coded JPEG, which is not read";
                return std::nullopt;
            }
            // Skips the sample precision; the height comes before the width.
            file.ignore();
            const int height = readBigEndian(file, 2);
            const int width = readBigEndian(file, 2);
            // The decoder would paint the missing part of a cut-off file grey and call it a success.
            if (endsWith(file, "\xff\xd9")) return PixelSize{width, height};
            why = kCutOff;
            return std::nullopt;
        }
        file.ignore(length - 2);
    }
    why = file ? "a JPEG without a picture's frame" : kCutOff;
    return std::nullopt;
}

bool decodePng(const std::string& bytes, Bitmap& bitmap, std::string& why) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const auto fail = [&image, &why] {
        why = std::string("its PNG data is broken: ") + image.message;
        png_image_free(&image);
        return false;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail();
    // The file has been reopened since its size was read, and libpng would write as many pixels as
    // the data now declares.
    if (static_cast<int>(image.width) != bitmap.width || static_cast<int>(image.height) != bitmap.height) {
        std::snprintf(image.message, sizeof image.message, "the header's size changed");
        return fail();
    }
    // libpng converts palette, grey and 16-bit pictures to this, which matches the layout of
    // Pixel.
    image.format = PNG_FORMAT_RGBA;
    return png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0 || fail();
}

/// The JPEG library reports an error by calling a function that must not return; this one jumps back to the decoder.
struct JpegErrors {
    // Must stay the first member: leaveJpeg casts the library's pointer to it into one to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveJpeg(j_common_ptr decoder) {
    auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
    errors->manager.format_message(decoder, errors->message);
    std::longjmp(errors->escape, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

/// The library does not turn ink into light. A file with Adobe's marker holds its inks inverted, as those of
/// print work usually are; without it, 0 is no ink.
void inkToLight(Bitmap& bitmap, int y, bool inverted) {
    // Here r, g, b and a still hold cyan, magenta, yellow and black. Inverted, 200 with black 128
    // gives (200 * 128 + 127) / 255 = 100; the same inks stored plainly are 55 and 127.
    for (Pixel& pixel : std::span(&bitmap.at(0, y), static_cast<std::size_t>(bitmap.width))) {
        const auto light = [inverted](int ink) { return inverted ? ink : 255 - ink; };
        const int black = light(pixel.a);
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((light(*channel) * black + 127) / 255);
        }
        pixel.a = 255;
    }
}

enum class JpegRead { Decoded, Broken, Mismatched };

/// Nothing with a destructor may live in here, since an error jumps out of it. A broken file's reason is left in
/// `message`.
JpegRead readJpeg(const std::string& bytes, Bitmap& bitmap, char (&message)[JMSG_LENGTH_MAX]) {
    jpeg_decompress_struct decoder;
    JpegErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveJpeg;
    errors.manager.output_message = ignoreJpegMessage;
    // Gives 0 now, and 1 when leaveJpeg jumps back; it must precede the first library call that
    // can fail.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&decoder);
        std::memcpy(message, errors.message, sizeof message);
        return JpegRead::Broken;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    const bool inks = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    // Both layouts take 4 bytes, so rows decode straight into the bitmap; JCS_EXT_RGBA sets alpha
    // to 255.
    decoder.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    const bool fits = static_cast<int>(decoder.output_width) == bitmap.width &&
                      static_cast<int>(decoder.output_height) == bitmap.height && decoder.output_components == 4;
    while (fits && decoder.output_scanline < decoder.output_height) {
        const int y = static_cast<int>(decoder.output_scanline);
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
        jpeg_read_scanlines(&decoder, &row, 1);
        if (inks) inkToLight(bitmap, y, decoder.saw_Adobe_marker);
    }
    // Finishing before every row has been read would itself be an error, so a mismatch goes
    // straight to destroy.
    if (fits) jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return fits ? JpegRead::Decoded : JpegRead::Mismatched;
}

bool decodeJpeg(const std::string& bytes, Bitmap& bitmap, std::string& why) {
    // The strings are built here, outside readJpeg, where a jump cannot skip their destructors.
    char message[JMSG_LENGTH_MAX] = {};
    switch (readJpeg(bytes, bitmap, message)) {
        case JpegRead::Decoded: return true;
        case JpegRead::Broken: why = std::string("its JPEG data cannot be decoded: ") + message; break;
        case JpegRead::Mismatched: why = "its JPEG data does not match its header"; break;
    }
    return false;
}

void premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    // The 127 rounds to nearest: 100 at alpha 51 becomes (5100 + 127) / 255 = 20. At alpha 0 the
    // colour becomes 0.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

}  // namespace

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

namespace {

std::optional<PixelSize> sizeOf(const std::string& path, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot be opened";
        return std::nullopt;
    }
    const std::string magic = readBytes(file, 2);
    std::optional<PixelSize> size;
    if (magic == "\x89P") {
        size = pngSize(file, why);
    } else if (magic == "\xff\xd8") {
        size = jpegSize(file, why);
    } else {
        why = "not a PNG or JPEG picture";
    }
    if (size && (std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kMaxSide)) {
        why = std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, where a side may have 1 to " + std::to_string(kMaxSide);
        return std::nullopt;
    }
    return size;
}

std::optional<Bitmap> read(const std::string& path, std::string& why) {
    const std::optional<PixelSize> size = sizeOf(path, why);
    if (!size) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    Bitmap bitmap(size->width, size->height);
    const bool decoded = bytes.starts_with("\x89P") ? decodePng(bytes, bitmap, why) : decodeJpeg(bytes, bitmap, why);
    if (!decoded) return std::nullopt;
    std::ranges::for_each(bitmap.pixels, premultiply);
    return bitmap;
}

}  // namespace

std::optional<PixelSize> readPictureSize(const std::string& path) {
    std::string why;
    return sizeOf(path, why);
}

std::optional<Bitmap> readPicture(const std::string& path) {
    std::string why;
    return read(path, why);
}

std::string pictureFault(const std::string& path) {
    std::string why;
    return read(path, why) ? std::string() : why;
}

std::vector<std::optional<Bitmap>> readPictures(const std::vector<std::string>& paths, std::size_t mostThreads,
                                                const std::function<void()>& meanwhile) {
    std::vector<std::optional<Bitmap>> bitmaps(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index goes to one thread, and the entries are separate objects, so no lock is
        // needed.
        for (std::size_t i; (i = next++) < paths.size();) bitmaps[i] = readPicture(paths[i]);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores, a `mostThreads` of 4 and 10 files this is 4: 4 helpers if there is a
    // `meanwhile`, otherwise 3 beside the calling thread.
    const std::size_t threads = std::min({cores, std::max<std::size_t>(mostThreads, 1), paths.size()});
    // While the calling thread is busy with something else, the readers start without it.
    const std::size_t helperCount = meanwhile ? threads : std::max<std::size_t>(threads, 1) - 1;
    if (helperCount == 0) {
        if (meanwhile) meanwhile();
        work();
        return bitmaps;
    }
    {
        // Joined at the end of this block, so every entry is filled and the helpers have freed
        // their memory before the trim.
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
        // Undoes premultiply, as PNG stores plain colour: 20 at alpha 51 gives 20 * 255 / 51 =
        // 100. The cap is for colours brighter than their alpha, such as 60, which would give 300.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

}  // namespace engine
