-- Gives the user `points` action points back, up to the maximum.
function main(side, points)
  local battle = ClassBattleBind()
  if getTargetCost(battle, side) == 1 then
    setCost(battle, side, math.min(getCost(battle, side) + points, getCostMax(battle, side)))
  end
end
