-- The `count` largest capsules; of equal ones, those further left.
function main(side, whose, count)
  local battle = ClassBattleBind()
  targetRanked(battle, getTargetKind(battle, whose, side), count, largestCapsule)
end
