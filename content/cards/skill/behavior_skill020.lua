-- Every hit bounces off the user until their next turn.
function main(side)
  local battle = ClassBattleBind()
  local FIXED = 0
  if getTargetDamage(battle, side) == 1 then
    setBuffDamage(battle, side, FIXED, 0)
    setBuffReflect(battle, side)
  end
end
