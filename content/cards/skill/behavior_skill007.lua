-- Attacks with the target capsules, but keeps the user's largest for later.
function main(side)
  local battle = ClassBattleBind()
  selectTargets(battle, side)

  local largest = -1
  for slot = 0, kCapsuleCount - 1 do
    local value, filled = getCapsuleNumber(battle, side, slot), getCapsuleType(battle, side, slot) ~= -1
    if filled and (largest == -1 or value > getCapsuleNumber(battle, side, largest)) then largest = slot end
  end
  unselectCapsuleNumber(battle, side, largest)
  attack(battle, side, 0)
end
