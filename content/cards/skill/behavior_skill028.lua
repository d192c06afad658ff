-- Takes `percent` off the rival's soul energy. Needs no target.
function main(side, percent)
  local battle = ClassBattleBind()
  local rival = getTargetKind(battle, 1, side)
  local energy = getEne(battle, rival)
  setEne(battle, rival, energy - energy * percent // 100)
end
