// One row of a master table, and the game's readers of its cells. Reading is cheap enough for every frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "master/Row.h"

template <class Value>
using NameMap = master::NameMap<Value>;
using Row = master::Row;
using Table = master::Table;

/// A column that the row's table lacks is a fault, and reads as empty. Every cell of a missing row reads as empty.
const Row::Cell& masterCell(const Row& row, std::string_view column);

const std::string& convertString(const Row& row, std::string_view column);
/// The integer that the cell starts with, or 0.
int convertInteger(const Row& row, std::string_view column);
float convertFloat(const Row& row, std::string_view column);

/// A comma list such as "3,12,40", without its empty pieces.
std::vector<int> convertIntegerList(const Row& row, std::string_view column);
std::vector<std::string> convertStringList(const Row& row, std::string_view column);
