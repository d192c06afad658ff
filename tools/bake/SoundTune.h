// One tune of an ".abc" file, with what its "%%bake" lines say about it. docs/sound.md lists them.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Tune {
    std::string source;  // "sound/music.abc:12"
    int reference = 0;   // Its "X:" number.
    std::string abc;     // Complete in itself, borrowed notes included.
    int tempo = 0;       // Quarter notes a minute.

    std::string file;  // Either the stream it becomes,
    int effect = -1;   // or its number in the bank.
    bool bundled = false;
    int loopBeats = 0;
    double maxSeconds = 0;
};

// `source` names the text in errors. Throws Error.
std::vector<Tune> parseTunes(const std::string& text, const std::string& source);

}  // namespace bake
