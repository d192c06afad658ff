/*
 * Turns master rows and levels into what the training screens show and add: season names, picture
 * names, menu lists and parameter gains.
 */
#include "Game/Training/TraningRules.h"

#include <cmath>

#include "System/Format.h"
#include "System/MasterData.h"

const char* seasonName(int month) {
    constexpr std::array kSeasons{"winter", "spring", "summer", "autumn"};
    // The remainder brings December to 0, next to January and February: 12 gives 0 for winter, 3
    // gives 1 for spring, and 11 gives 3 for autumn.
    return kSeasons[month % 12 / 3];
}

std::string traningIcon(int traningId, int traningLv) {
    return sret("traning/traning_%03d_%d.png", traningId, levelBand(traningLv));
}

ParamValues paramColumns(const Row& row, std::string_view suffix) {
    const auto column = [&](const char* name) { return convertInteger(row, sret("%s%s", name, suffix)); };
    return {column("power"), column("intel"), column("physical"), column("appearance"), column("delusion")};
}

std::vector<int> traningMenus(int masterId) {
    std::vector<int> menus = convertIntegerList(masterRow("chara", masterId), "traning_menu");
    if (menus.size() > UserCharaData::kTraningCount) menus.resize(UserCharaData::kTraningCount);
    return menus;
}

ParamValues getTraningParam(int traningId, int traningLv) {
    const Row& menu = masterRow("traning", traningId);
    // The power is taken in double and the product in float; other widths would round some gains differently.
    const double growth = convertFloat(menu, "lv_up_param");
    // The exponent is one above the level, so level 0 already grows once. With a growth of 1.5, a
    // base of 10 gives 15 at level 0 and 22 at level 1, as the fraction of 22.5 is cut off.
    const auto factor = static_cast<float>(std::pow(growth, traningLv + 1));

    ParamValues gains = paramColumns(menu);
    for (int& gain : gains) gain = static_cast<int>(static_cast<float>(gain) * factor);
    return gains;
}
