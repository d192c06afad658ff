/*
 * Filters the master tables by the present time: a stage type needs only its date window, an event
 * stage also its hours, month days and weekdays.
 */
#include "Game/Stage/StageCalendar.h"

#include <algorithm>

#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "core/Clock.h"

namespace {

/// An empty list allows everything.
bool allows(const Row& stage, const char* column, int value) {
    const std::vector<int> allowed = convertIntegerList(stage, column);
    return allowed.empty() || std::ranges::find(allowed, value) != allowed.end();
}

}  // namespace

std::vector<int> openStageTypes() {
    std::vector<int> types;
    for (const auto& [type, row] : masterTable("stage_type")) {
        if (isInDateWindow(row)) types.push_back(type);
    }
    return types;
}

bool isEventCheck(int stage) {
    const Row& row = masterRow("stage", stage);
    const std::tm today = localTime(engine::now());
    // tm_mday runs from 1 to 31, but tm_wday counts from 0 for Sunday, so the "week" lists must
    // use that numbering.
    return isInDateWindow(row) && isInOpeningHours(row) && allows(row, "day", today.tm_mday) &&
           allows(row, "week", today.tm_wday);
}

std::vector<int> openEventStages(int stageType) {
    std::vector<int> stages;
    for (const auto& [stage, row] : masterTable("stage")) {
        if (convertInteger(row, "type") == stageType && isEventCheck(stage)) stages.push_back(stage);
    }
    // Matches were gathered in table order, so turning them round puts the last row first.
    std::ranges::reverse(stages);
    return stages;
}
