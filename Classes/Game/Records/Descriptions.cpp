/*
 * Reads the numbered parameters of a master row and puts them into a text template, leaving the
 * wording of each to a callback.
 */
#include "Game/Records/Descriptions.h"

#include "System/Format.h"
#include "System/MasterRow.h"

namespace {

constexpr int kNoParam = -1;

const Row::Cell& paramCell(const Row& row, int index) {
    return masterCell(row, sret("param_%d", index));
}

}  // namespace

std::optional<DescriptionParam> descriptionParam(const Row& row, int index) {
    const std::vector<std::string> kinds = convertStringList(row, "param_type");
    // The list of kinds sets the range, so an index outside it is turned away before a column name
    // is made.
    if (index < 0 || index >= std::ssize(kinds)) return std::nullopt;
    const Row::Cell& cell = paramCell(row, index);
    return DescriptionParam{kinds[index], cell.text, cell.integer};
}

std::string fillDescription(const std::string& text, const Row& row, int mostParams,
                            const std::function<std::string(int index)>& paramText) {
    std::vector<std::string> values;
    // Parameters 3, 5, -1, 7 give two values: the 7 behind the -1 is not reached.
    for (int i = 0; i < mostParams && paramCell(row, i).integer != kNoParam; ++i) values.push_back(paramText(i));
    return values.empty() ? text : fillTemplate(text, values);
}
