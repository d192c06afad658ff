// Reads the values of a layout file, and remembers the first one that is wrong and where it stands.
#pragma once

#include <string>

#include "core/Json.h"
#include "engine/layout/LayoutFile.h"

namespace engine {

class LayoutReader {
public:
    /// `place` is what an error is prefixed with.
    LayoutReader(Json json, std::string place, std::string& error)
        : m_json(std::move(json)), m_place(std::move(place)), m_error(error) {}

    LayoutReader operator[](const std::string& name) const { return {m_json[name], m_place + "." + name, m_error}; }
    LayoutReader called(std::string place) const { return {m_json, std::move(place), m_error}; }
    const std::string& place() const { return m_place; }
    bool exists() const { return m_json.exists(); }

    /// An absent value reads as the fallback; one of another type is an error.
    float number(float fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(std::string_view fallback = {}) const;
    /// "#rrggbb" or "#rrggbbaa".
    Color color(Color fallback = {}) const;
    std::vector<LayoutReader> elements() const;
    std::vector<std::pair<std::string, LayoutReader>> members() const;

    void fail(const std::string& problem) const;

private:
    void expect(bool holds, const char* kind) const;

    Json m_json;
    std::string m_place;
    std::string& m_error;
};

NodeRecipe readNode(const LayoutReader& description);

}  // namespace engine
