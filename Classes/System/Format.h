// Turning values into text. A format is always a literal, checked against its arguments by the compiler;
// text from master data or from a player can only ever be an argument or a template.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace format_detail {

enum class Kind { Integer, Real, Text, End };

template <class T>
constexpr Kind kKindOf = std::is_floating_point_v<T>                  ? Kind::Real
                         : std::is_integral_v<T> || std::is_enum_v<T> ? Kind::Integer
                                                                      : Kind::Text;

struct Argument {
    template <class T>
    explicit Argument(const T& value) {
        if constexpr (kKindOf<T> == Kind::Real) {
            real = value;
        } else if constexpr (kKindOf<T> == Kind::Integer) {
            integer = static_cast<long long>(value);
        } else {
            text = value;
        }
    }

    long long integer = 0;
    double real = 0;
    std::string_view text;
};

/// From the '%' of a placeholder to its last letter, past flags, width, precision and length.
constexpr const char* conversionOf(const char* percent) {
    const char* at = percent + 1;
    while ((*at >= '0' && *at <= '9') || *at == '-' || *at == '+' || *at == '.' || *at == 'l') ++at;
    return at;
}

/// Never defined: reaching it stops the compiler, which shows this name in its message.
void placeholdersDoNotMatchTheArguments();

template <class... Args>
struct CheckedFormat {
    consteval CheckedFormat(const char* literal) : text(literal) {
        constexpr Kind kinds[] = {kKindOf<Args>..., Kind::End};
        std::size_t used = 0;
        for (const char* at = literal; *at != '\0'; ++at) {
            if (*at != '%') continue;
            at = conversionOf(at);
            if (*at == '%') continue;
            const Kind kind = *at == 'd'   ? Kind::Integer
                              : *at == 'f' ? Kind::Real
                              : *at == 's' ? Kind::Text
                                           : Kind::End;
            if (kind == Kind::End || kinds[used++] != kind) placeholdersDoNotMatchTheArguments();
        }
        if (kinds[used] != Kind::End) placeholdersDoNotMatchTheArguments();
    }

    const char* text;
};

std::string format(const char* format, std::initializer_list<Argument> arguments);

}  // namespace format_detail

/// printf-style formatting of any length: %d takes any integer or enum, %f a float, %s any string, each with the
/// usual width and precision. `sret("chara_%03d_%s.png", id, suffix)`
template <class... Args>
std::string sret(format_detail::CheckedFormat<std::type_identity_t<Args>...> format, const Args&... args) {
    return format_detail::format(format.text, {format_detail::Argument(args)...});
}

/// Fills a template from master data: each "%s" or "%d" takes the next value (nothing once they run out) and "%%"
/// is one percent sign. Any other percent sign stays as it is.
std::string fillTemplate(std::string_view text, const std::vector<std::string>& values);

std::string to_string_int(int value);
/// Six significant digits.
std::string to_string_float(float value);
