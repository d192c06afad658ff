/*
 * Expands printf-style formats and master-data templates into strings. A format is a literal
 * already checked by the compiler, so it is walked without run-time checks, and each placeholder
 * goes to fmt or to a shortcut with its argument. A template is known only at run time and is
 * filled leniently instead.
 */
#include "System/Format.h"

#include <fmt/printf.h>

namespace {

void appendPlaceholder(std::string& out, std::string_view placeholder, const format_detail::Argument& argument) {
    // Store keys are formatted every frame, nearly always with these two.
    if (placeholder == "%s") {
        out += argument.text;
    } else if (placeholder == "%d") {
        out += std::to_string(argument.integer);
    } else if (placeholder.back() == 's') {
        out += fmt::sprintf(placeholder, argument.text);
    } else if (placeholder.back() == 'f') {
        out += fmt::sprintf(placeholder, argument.real);
    } else {
        out += fmt::sprintf(placeholder, argument.integer);
    }
}

}  // namespace

std::string format_detail::format(const char* format, std::initializer_list<Argument> arguments) {
    std::string out;
    // Needs no end check, because CheckedFormat has matched the number and kinds of the
    // placeholders to the arguments.
    const Argument* next = arguments.begin();
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            out += *at;
            continue;
        }
        const char* conversion = conversionOf(at);
        if (*conversion == '%') {
            out += '%';
        } else {
            appendPlaceholder(out, {at, conversion + 1}, *next++);
        }
        // Stops on the conversion letter, and the loop's ++at then passes it: for "%03d" it moves
        // from '%' to 'd'.
        at = conversion;
    }
    return out;
}

std::string fillTemplate(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    auto next = values.begin();
    while (!text.empty()) {
        if (text.starts_with("%s") || text.starts_with("%d")) {
            // With the single value "7", "%s/%d" becomes "7/".
            if (next != values.end()) out += *next++;
            text.remove_prefix(2);
        } else {
            out += text.front();
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return out;
}

std::string to_string_int(int value) {
    return std::to_string(value);
}

std::string to_string_float(float value) {
    return fmt::sprintf("%g", value);
}
