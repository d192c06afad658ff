/*
 * Lays out grids as list items of five cells each, leaving the content of a cell to a callback,
 * and turns rarities and master ids into texture names. cellAt holds the node path that a row
 * layout must follow to be used here.
 */
#include "Game/Collection/Cells.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "System/MasterData.h"
#include "System/Screen.h"
#include "engine/ui/ListView.h"

std::string rarityPicture(int rare) {
    return sret("panel_button_rare%d.png", rare);
}

std::string charaFramePicture(int rare) {
    // Rarities 0 and 1 give picture 00, 2 gives 01, and 3 or more gives 02.
    return sret("ota_ui_characard%02d.png", std::clamp(rare - 1, 0, 2));
}

Node& cellAt(const Node& row, int place) {
    return row.at(sret("button_%d/button", place));
}

void fillCellRows(ListView& list, const std::string& file, int count,
                  const std::function<void(Widget&, Node&, int)>& fill) {
    list.removeAllItems();
    // For a count of 7 the rows start at 0 and 5; the second fills places 0 and 1 and hides 2 to
    // 4. A count of 0 leaves the list empty.
    for (int first = 0; first < count; first += kCellsPerRow) {
        Node& row = loadLayout(file);
        row.setName("line");
        Widget& item = list.appendWrapped(row);
        for (int place = 0; place < kCellsPerRow; ++place) {
            Node& cell = cellAt(row, place);
            cell.setVisible(first + place < count);
            if (cell.isVisible()) fill(item, cell, first + place);
        }
    }
}

void showCharaIcon(Node& button, int masterId) {
    button.at<Sprite>("icon").setTexture(sret("chara_%03d.png", masterId));
    button.at<Sprite>("rare").setTexture(rarityPicture(convertInteger(masterRow("chara", masterId), "rare")));
}

void showCharaBookIcon(Node& button, int masterId) {
    // Draws the ordinary icon first; the tint and the note then go on top of it.
    showCharaIcon(button, masterId);
    const bool unknown = playerRecords().isNewChara(masterId);
    button.at("icon").setColor(unknown ? engine::kBlack : engine::kWhite);
    button.at("lv").setVisible(false);

    auto& note = button.at<Sprite>("down_text");
    note.setTexture(unknown ? "new_get.png" : "got.png");
    note.setVisible(true);
}
