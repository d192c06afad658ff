-- Every capsule of one side.
function main(side, whose)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  for n = 1, 7 do
    setTargetOta(battle, owner, leftSelect(battle, owner, n))
  end
end
