-- Takes `percent` of the maximum off the target's HP, past any guard. setHp always leaves 1.
function main(side, percent)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    if getTargetHp(battle, owner) == 1 then
      setHp(battle, owner, getHp(battle, owner) - getHpMax(battle, owner) * percent // 100)
    end
  end
end
