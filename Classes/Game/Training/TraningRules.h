// The arithmetic of training: the calendar, the menus and what they give.
#pragma once

#include <string_view>
#include <vector>

#include "Game/Training/TraningResultData.h"
#include "System/MasterRow.h"

/// The rows of "traning" that are no menu. Each is a step of its own, with a room animation.
enum TraningStep : int {
    kStepRest = 6,
    kStepGoods = 21,
    kStepOuting = 22,
    kStepMenuLevelUp = 23,
    kStepAbilityUp = 24,
    kStepEventResult = 25,
};

constexpr bool isForcedStep(int traningId) {
    return traningId == kStepRest || (traningId >= kStepGoods && traningId <= kStepEventResult);
}

/// A year has 12 months of 4 weeks, and a turn is a week. Both count from 1.
constexpr int traningMonth(int turn) {
    return turn % 48 / 4 + 1;
}
constexpr int traningWeek(int turn) {
    return turn % 4 + 1;
}
const char* seasonName(int month);

/// 0 to 3: which pictures and music a menu has at that level.
constexpr int levelBand(int traningLv) {
    return traningLv > 23 ? 3 : traningLv / 6;
}

/// The picture of what the step is done with at that level.
std::string traningIcon(int traningId, int traningLv);

/// The columns "power" to "delusion" of a master row, each with `suffix` after its name.
ParamValues paramColumns(const Row& row, std::string_view suffix = {});

/// The character's menus, as rows of "traning"; at most six.
std::vector<int> traningMenus(int masterId);

/// What one step of the menu adds to each parameter at that special-training level.
ParamValues getTraningParam(int traningId, int traningLv);
