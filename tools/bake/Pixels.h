// Finished pixels and their file formats.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Rows from the top; the colours are not multiplied by alpha.
struct Pixels {
    struct Rgba {
        uint8_t red, green, blue, alpha;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;
};

// Clear pixels next to a shape take its colour, so that filtering never draws a dark fringe around it.
Pixels readPixels(cairo_surface_t* surface);

// Both throw Error.
std::string encodePng(const Pixels& pixels);
std::string encodeJpeg(const Pixels& pixels);

}  // namespace bake
