/*
 * Splits, replaces and looks up plain text. The key and value readers build on split and so share
 * its handling of empty pieces.
 */
#include "System/TextUtils.h"

#include <boost/algorithm/string/split.hpp>

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [delimiter](char letter) { return letter == delimiter; });
    // Drops a single empty piece: "a,,b," gives "a", "" and "b", and an empty text gives no
    // pieces.
    if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::string replace(std::string& text, std::string_view search, std::string_view replacement) {
    // An empty search would match without end.
    if (search.empty()) return text;
    for (auto at = text.find(search); at != std::string::npos; at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
    return text;
}

std::map<std::string, std::string> changeHashData(std::string_view text) {
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : split(text, ',')) {
        std::vector<std::string> parts = split(piece, ':');
        // A piece without ":" gets an empty value; in "k:a:b" the "b" is dropped.
        parts.resize(2);
        pairs[parts[0]] = parts[1];
    }
    return pairs;
}

std::string changeHashDataLine(const std::string& key, std::string_view text) {
    // An unknown key gives the empty text.
    return changeHashData(text)[key];
}

std::string getFileNameOnly(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
