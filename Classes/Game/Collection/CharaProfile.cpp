/*
 * Writes one character into the named nodes of a layout. The figure and profile need only a master
 * id, while the status takes its level, attack and health from the player's own copy.
 */
#include "Game/Collection/CharaProfile.h"

#include "Game/Actors/Chara.h"
#include "Game/Collection/Cells.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/UserCharaData.h"
#include "System/MasterData.h"
#include "System/Screen.h"

Node& addCharaFigure(Node& holder, int masterId) {
    auto& figure = holder.add(createCharaFigure(masterId), "player");
    figure.play("chara_anim/base_loop");
    return figure;
}

void showCharaProfile(Node& menu, int masterId) {
    const Row& row = masterRow("chara", masterId);
    addCharaFigure(menu.at("chara"), masterId);
    menu.at<Sprite>("head/rare").setTexture(rarityPicture(convertInteger(row, "rare")));
    menu.at<Text>("head/name").setString(convertString(row, "name"));
    // The number is padded to two digits, so kind 3 loads "ui_battle_icon_03_m.png".
    menu.at<Sprite>("head/kind").setTexture(sret("ui_battle_icon_%02d_m.png", convertInteger(row, "kind")));
}

// With a maximum of 50, level 49 shows "49" at belowMax with "50" visible; level 50 shows "MAX" at
// atMax and hides the maximum.
void showCharaStatus(Node& status, const UserCharaData& chara, LevelPlaces places) {
    const int maxLevel = charaMaxLevel(chara.masterId);
    const bool atMax = chara.level == maxLevel;

    auto& level = status.at<Text>("level");
    level.setX(atMax ? places.atMax : places.belowMax);
    level.setString(atMax ? "MAX" : to_string_int(chara.level));
    if (atMax) level.setTextColor(kMaxLevelColor);

    auto& max = status.at<Text>("max");
    max.setVisible(!atMax);
    max.setString(to_string_int(maxLevel));

    status.at<Text>("atk").setString(to_string_int(chara.getAtk()));
    status.at<Text>("hp").setString(to_string_int(chara.getHp()));
}
