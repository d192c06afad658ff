-- Attacks with the target capsules, but keeps the user's largest for later.
function main(side)
  local battle = ClassBattleBind()
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      selectCapsuleNumber(battle, side, slot)
    end
  end

  local largest = -1
  for slot = 0, 6 do
    local value, filled = getCapsuleNumber(battle, side, slot), getCapsuleType(battle, side, slot) ~= -1
    if filled and (largest == -1 or value > getCapsuleNumber(battle, side, largest)) then largest = slot end
  end
  unselectCapsuleNumber(battle, side, largest)
  attack(battle, side, 0)
end
