// What the grids of characters, goods and cards share: rows of five cells, and the pictures that go with a rarity.
#pragma once

#include <functional>
#include <string>

#include "System/EngineNames.h"

constexpr int kCellsPerRow = 5;

/// Its stars.
std::string rarityPicture(int rare);
/// The frame of a character's cell.
std::string charaFramePicture(int rare);
/// Rare enough for a cell to glint.
constexpr bool glints(int rare) {
    return rare > 2;
}
constexpr float kGlintSeconds = 0.7f;

/// The node "button_<place>/button" of a row; its own child "button" takes the touches.
Node& cellAt(const Node& row, int place);

/// Fills the list with rows of the layout `file`, enough for `count` cells, and hides the cells left over.
/// `fill` gets each cell in order, with the list item that holds it.
void fillCellRows(ListView& list, const std::string& file, int count,
                  const std::function<void(Widget& item, Node& cell, int index)>& fill);

/// Puts a character's face and stars on a cell's button.
void showCharaIcon(Node& button, int masterId);
/// The same as the picture book has it: in black until the player has owned one, and saying so in place of a level.
void showCharaBookIcon(Node& button, int masterId);
