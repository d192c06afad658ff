-- Every capsule of one element.
function main(side, whose, element)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  for slot = 0, kCapsuleCount - 1 do
    if getCapsuleType(battle, owner, slot) == element then setTargetOta(battle, owner, slot) end
  end
end
