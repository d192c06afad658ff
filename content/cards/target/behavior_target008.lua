-- The largest capsule; of equal ones, the leftmost.
function main(side, whose)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  setTargetOta(battle, owner, largestCapsule(battle, owner) or -1)
end
