-- Attacks with the target capsules, `percent` stronger for each. A sealed capsule is not taken and does not count.
function main(side, percent)
  local battle = ClassBattleBind()
  local taken = 0
  forEachTarget(battle, side, function(slot)
    selectCapsuleNumber(battle, side, slot)
    taken = taken + getSelectCapsuleNumber(battle, side, slot)
  end)
  attack(battle, side, 0, 1 + taken * percent / 100)
end
