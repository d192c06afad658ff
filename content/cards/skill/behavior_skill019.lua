-- The user takes `percent` less damage until their next turn.
function main(side, percent)
  local battle = ClassBattleBind()
  local RATE = 1
  if getTargetDamage(battle, side) == 1 then setBuffDamage(battle, side, RATE, 1 - percent / 100) end
end
