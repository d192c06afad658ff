-- The rival takes `rate` times the damage until their turn begins.
function main(side, rate)
  local battle = ClassBattleBind()
  local RATE = 1
  local rival = getTargetKind(battle, 1, side)
  if getTargetDamage(battle, rival) == 1 then setBuffDamage(battle, rival, RATE, rate) end
end
