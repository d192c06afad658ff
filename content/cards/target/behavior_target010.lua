-- `count` of the user's capsules from the right, and as the second target the leftmost.
function main(side, count)
  local battle = ClassBattleBind()
  local leftmost = leftSelect(battle, side, 1)
  setTargetOtaSecond(battle, side, leftmost)
  for n = 1, count do
    local slot = rightSelect(battle, side, n)
    if slot ~= leftmost then setTargetOta(battle, side, slot) end
  end
end
