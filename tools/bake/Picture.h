// Turns SVG into PNG and JPEG files, and packs many drawings into one sheet.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

// A rectangle of a picture, in points from its top-left corner, and what is drawn in it.
struct Drawing {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // The inside of an <svg> element. An <image> whose href is "emoji:🎮" shows that emoji in colour.
    std::string svg;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Drawing> drawings;
};

// Gives each drawing a place of its own, with a margin so that neighbours never bleed into each other.
Picture packSheet(std::vector<Drawing> drawings);

// Makes `name` (".png" or ".jpg") and, if `dense`, its "@2x" sibling at twice the resolution.
Job pictureJob(const std::string& source, const std::string& name, Picture picture, bool dense);

// The width of one line in the game's typeface.
double textWidth(const std::string& text, double size);

// Makes "keifont.ttf", the game's typeface, and its fallback from the installed fonts.
Job typefaceJob();

}  // namespace bake
