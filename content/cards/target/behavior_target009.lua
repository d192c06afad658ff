-- The user's smallest capsule, and as the second target the rival's largest.
function main(side)
  local battle = ClassBattleBind()
  local rival = getTargetKind(battle, 1, side)
  setTargetOta(battle, side, smallestCapsule(battle, side) or -1)
  setTargetOtaSecond(battle, rival, largestCapsule(battle, rival) or -1)
end
