/*
 * Walks UTF-8 text one character at a time. Decoding, counting and cutting all advance through
 * next, so they agree on where a character begins and on how broken bytes count. Encoding goes the
 * other way through append.
 */
#include "core/Utf8.h"

#include <utf8/core.h>
#include <utf8/unchecked.h>

#include <iterator>

namespace engine::utf8 {

namespace {

/// The byte offset that lies `count` characters after `offset`, or the end of the text.
std::size_t skip(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) next(text, offset);
    return offset;
}

}  // namespace

char32_t next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    // The lead byte alone sets the length: 0xC3 gives 2, 0xE2 gives 3. substr stops at the end of
    // the text, so a character cut short fails the check below.
    const std::string_view bytes = text.substr(offset, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
    if (!isValid(bytes)) {
        // Passing over a single byte keeps what follows a broken lead: C3 41 gives U+FFFD, then
        // "A".
        ++offset;
        return kReplacement;
    }
    offset += bytes.size();
    return ::utf8::unchecked::peek_next(bytes.begin());
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) append(text, character);
    return text;
}

void append(std::string& text, char32_t character) {
    // Surrogates and values above 0x10FFFF have no valid encoding, and the unchecked append would
    // write them regardless.
    const bool valid = character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF);
    ::utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

bool isValid(std::string_view text) {
    return ::utf8::is_valid(text.begin(), text.end());
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) next(text, offset);
    return count;
}

std::string prefix(std::string_view text, std::size_t count) {
    return substring(text, 0, count);
}

std::string substring(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = skip(text, 0, first);
    return std::string(text.substr(begin, skip(text, begin, count) - begin));
}

}  // namespace engine::utf8
