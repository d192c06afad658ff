-- Attacks with the target capsules, `percent` stronger for each. A sealed capsule is not taken and does not count.
function main(side, percent)
  local battle = ClassBattleBind()
  local taken = 0
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
      taken = taken + getSelectCapsuleNumber(battle, side, slot)
    end
  end
  attack(battle, side, 0, 1 + taken * percent / 100)
end
