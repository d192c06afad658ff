-- Turns the target capsules, or the user's favourite element, into `element`.
function main(side, element)
  local battle = ClassBattleBind()
  if getTargetPowerup(battle, side) == 1 then changePowerup(battle, side, element) end
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      changeCapsuleType(battle, side, slot, element)
    end
  end
end
