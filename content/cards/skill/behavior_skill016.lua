-- Restores `percent` of the user's maximum HP.
function main(side, percent)
  local battle = ClassBattleBind()
  if getTargetHp(battle, side) == 1 then
    setHp(battle, side, getHp(battle, side) + getHpMax(battle, side) * percent // 100)
  end
end
