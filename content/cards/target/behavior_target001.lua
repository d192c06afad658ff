-- The first `count` capsules from the left.
function main(side, whose, count)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  for n = 1, count do
    setTargetOta(battle, owner, leftSelect(battle, owner, n))
  end
end
