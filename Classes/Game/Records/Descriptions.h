// What the texts of cards and of training events have in common: a template, and parameters in "param_0",
// "param_1" and so on, whose kinds are listed in "param_type".
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "System/MasterRow.h"

struct DescriptionParam {
    std::string kind;
    std::string text;
    int value = 0;
};

/// Empty for an index beyond the list of kinds.
std::optional<DescriptionParam> descriptionParam(const Row& row, int index);

/// Fills the template with the row's parameters up to the first that is -1. Without any, it stays as it is.
std::string fillDescription(const std::string& text, const Row& row, int mostParams,
                            const std::function<std::string(int index)>& paramText);

/// Empty for an index outside the names.
template <std::size_t Count>
std::string nameAt(const std::array<const char*, Count>& names, int index) {
    return index >= 0 && index < static_cast<int>(Count) ? names[index] : "";
}
