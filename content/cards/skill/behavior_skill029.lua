-- The rival has `points` fewer action points in their next turn. Lowering the maximum, not the points, makes it last
-- through the refill between two battle turns.
function main(side, points)
  local battle = ClassBattleBind()
  local ADD = 2
  local rival = getTargetKind(battle, 1, side)
  if getTargetCostMax(battle, rival) == 1 then
    setBuffCostMax(battle, rival, ADD, -math.min(points, getCostMax(battle, rival)))
  end
end
