// The parameters of a request. A reader refuses the request when its member is missing, mistyped or out of range.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "core/Json.h"

namespace server {

class Params {
public:
    /// Refuses anything but a JSON object.
    explicit Params(const std::string& text);

    bool has(const std::string& name) const { return m_json.has(name); }

    /// The game sends some numbers bare and others as quoted decimals; both are read.
    int integer(const std::string& name, int min = 0, int max = INT_MAX) const;
    /// Seconds since the epoch.
    std::int64_t time(const std::string& name) const;
    /// The limit counts characters, not bytes. Control characters are refused.
    std::string text(const std::string& name, std::size_t maxLength = 128) const;
    /// A text of numbers joined by commas, such as "3,0,12".
    std::vector<int> commaList(const std::string& name, int min = 0, int max = INT_MAX) const;

    /// The members <prefix>0, <prefix>1, … up to the first that is missing.
    std::vector<int> integers(const std::string& prefix) const;
    std::vector<std::string> texts(const std::string& prefix) const;

private:
    std::int64_t number(const std::string& name, std::int64_t min, std::int64_t max) const;
    std::vector<std::string> numberedNames(const std::string& prefix) const;

    engine::Json m_json;
};

}  // namespace server
