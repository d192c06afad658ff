/*
 * Reads typed values from a row's cells. The readers all go through masterCell(), so they share
 * its treatment of missing rows and columns. Integers are taken ready-made from the cell, while
 * decimals and lists are parsed from its text at every call.
 */
#include "System/MasterRow.h"

#include "System/Format.h"
#include "core/Fault.h"
#include "master/Cells.h"

const Row::Cell& masterCell(const Row& row, std::string_view column) {
    static const Row::Cell kEmpty;
    // Comes before the column search so that a missing row is not reported as a missing column.
    if (row.empty()) return kEmpty;
    if (const Row::Cell* cell = row.find(column)) return *cell;
    engine::reportFault(sret("master.db: table \"%s\" has no column \"%s\"", row.table(), column));
    return kEmpty;
}

const std::string& convertString(const Row& row, std::string_view column) {
    return masterCell(row, column).text;
}

int convertInteger(const Row& row, std::string_view column) {
    return masterCell(row, column).integer;
}

float convertFloat(const Row& row, std::string_view column) {
    return master::leadingDecimal(convertString(row, column));
}

std::vector<int> convertIntegerList(const Row& row, std::string_view column) {
    return master::splitIntegers(convertString(row, column));
}

std::vector<std::string> convertStringList(const Row& row, std::string_view column) {
    return master::splitCell(convertString(row, column));
}
