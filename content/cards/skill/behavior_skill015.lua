-- Raises the user's maximum of action points for the rest of the battle.
-- getCostMax includes buffs, so no card may put one on its own user's maximum: it would become permanent here.
function main(side, points)
  local battle = ClassBattleBind()
  if getTargetCostMax(battle, side) == 1 then setCostMax(battle, side, getCostMax(battle, side) + points) end
end
