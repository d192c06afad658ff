-- Turns the target capsules, or the user's favourite element, into `element`.
function main(side, element)
  local battle = ClassBattleBind()
  if getTargetPowerup(battle, side) == 1 then changePowerup(battle, side, element) end
  forEachTarget(battle, side, function(slot)
    changeCapsuleType(battle, side, slot, element)
  end)
end
