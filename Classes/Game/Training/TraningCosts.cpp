/*
 * Scales the parameter columns of a master row by a growth factor raised to the level, and cuts
 * the result to whole numbers.
 */
#include "Game/Training/TraningCosts.h"

#include <cmath>

#include "Game/Training/TraningRules.h"
#include "System/MasterData.h"
#include "System/Numbers.h"

ParamValues abilityStepCost(int abilityId, int level) {
    const Row& ability = masterRow("traning_lvup", abilityId);
    const double growth = std::pow(double{convertFloat(ability, "level_param")}, level);
    ParamValues costs = paramColumns(ability);
    // With a cost of 10 and a growth of 1.5, level 2 gives 22.5, which is cut to 22. Level 0 costs
    // the plain column.
    for (int& cost : costs) cost = truncated(cost * growth);
    return costs;
}

ParamValues menuStepCost(int traningId, int level) {
    const Row& menu = masterRow("traning", traningId);
    const double growth = std::pow(double{convertFloat(menu, "exp_up_param")}, level + 1);
    ParamValues costs = paramColumns(menu);
    // Rounding up comes before the multiplication: with cost 10, growth 1.5, level 1 and
    // level_up_exp 3, 22.5 becomes 23 and the step costs 69, not 67.
    for (int& cost : costs) cost = truncated(std::ceil(cost * growth) * convertInteger(menu, "level_up_exp"));
    return costs;
}
