-- `count` capsules at random.
function main(side, whose, count)
  local battle = ClassBattleBind()
  randomSelect(battle, getTargetKind(battle, whose, side), count)
end
