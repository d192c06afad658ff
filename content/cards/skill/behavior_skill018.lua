-- Restores `percent` of the power of the attack that this card has just made.
function main(side, percent)
  local battle = ClassBattleBind()
  if getTargetHp(battle, side) == 1 then
    setHp(battle, side, getHp(battle, side) + getDamage(battle, side) * percent // 100)
  end
end
