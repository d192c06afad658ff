/*
 * Splits ABC text into tunes, line by line. An "X:" line opens a tune, and a blank line, the next
 * "X:" or the end of the text closes it, which is when its settings are checked and borrowed notes
 * are added. Lines within a tune are kept twice, in the tune itself and, from its first notes on,
 * in a map that later tunes can borrow from.
 */
#include "tools/bake/SoundTune.h"

#include <cctype>
#include <map>
#include <sstream>

#include "tools/bake/Job.h"

namespace bake {
namespace {

constexpr std::string_view kDirective = "%%bake ";
constexpr std::string_view kTempoField = "Q:1/4=";

bool holdsNotes(const std::string& line) {
    // "K:C" is a field, while "CDEF|" counts as notes.
    const bool isField = line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
    return !isField && !line.starts_with('%');
}

class TuneParser {
public:
    void read(const std::string& line, const std::string& place) {
        m_place = place;
        if (line.starts_with("X:")) begin(line);
        if (line.empty()) finish();
        if (!m_inTune) return;

        Tune& tune = m_tunes.back();
        if (line.starts_with(kDirective)) readDirective(line.substr(kDirective.size()), tune);
        if (line.starts_with(kTempoField)) tune.tempo = std::atoi(line.c_str() + kTempoField.size());
        tune.abc += line + '\n';
        // Looking up the number creates its entry even before there are notes, and begin() relies
        // on that to notice a number used twice.
        std::string& notes = m_notes[tune.reference];
        // Once notes have begun, fields between them are kept as well, so a change of key within
        // the tune is borrowed along with it.
        if (!notes.empty() || holdsNotes(line)) notes += line + '\n';
    }

    std::vector<Tune> take() {
        finish();
        return std::move(m_tunes);
    }

private:
    void begin(const std::string& line) {
        finish();
        Tune& tune = m_tunes.emplace_back();
        tune.source = m_place;
        tune.reference = std::atoi(line.c_str() + 2);
        if (m_notes.contains(tune.reference)) throw Error(m_place + ": " + line + " is used twice");
        m_inTune = true;
    }

    void finish() {
        if (!m_inTune) return;
        Tune& tune = m_tunes.back();
        // True if both are set or neither is. Effect 0 is a valid number; a negative one counts as
        // not set.
        if (tune.file.empty() == (tune.effect < 0)) {
            throw Error(tune.source + ": a tune needs either \"%%bake file\" or \"%%bake effect\"");
        }
        if (tune.loopBeats > 0 && tune.tempo <= 0) throw Error(tune.source + ": a loop needs a tempo, as Q:1/4=120");
        // Borrowed notes go last, behind the tune's own fields, and are then cleared so that the
        // next tune does not inherit them.
        tune.abc += m_borrowed;
        m_borrowed.clear();
        m_inTune = false;
    }

    // A directive line holds any number of settings: "file title.mp3 loop 64 bundled".
    void readDirective(const std::string& text, Tune& tune) {
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            if (word == "file") {
                words >> tune.file;
            } else if (word == "effect") {
                words >> tune.effect;
            } else if (word == "loop") {
                words >> tune.loopBeats;
            } else if (word == "length") {
                words >> tune.maxSeconds;
            } else if (word == "bundled") {
                tune.bundled = true;
            } else if (word == "notes-of") {
                borrow(words, tune);
            } else {
                throw Error(m_place + ": unknown setting \"" + word + "\"");
            }
            // One check serves the settings above that read a value: a missing or malformed one
            // leaves the stream failed.
            if (!words) throw Error(m_place + ": bad value for \"" + word + "\"");
        }
    }

    void borrow(std::istream& words, const Tune& tune) {
        int reference = -1;
        words >> reference;
        // The tune's own entry exists since its "X:" line, so its number has to be refused
        // separately.
        if (reference == tune.reference || !m_notes.contains(reference)) {
            throw Error(m_place + ": \"notes-of\" needs the X: number of an earlier tune");
        }
        // Holds only the lines written in that tune, not what it borrowed itself. A second
        // "notes-of" replaces the first.
        m_borrowed = m_notes[reference];
    }

    std::vector<Tune> m_tunes;
    std::map<int, std::string> m_notes;  // Each tune from its first line of notes on.
    std::string m_borrowed;
    std::string m_place;
    bool m_inTune = false;
};

}  // namespace

std::vector<Tune> parseTunes(const std::string& text, const std::string& source) {
    TuneParser parser;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) parser.read(line, source + ":" + std::to_string(++number));
    return parser.take();
}

}  // namespace bake
