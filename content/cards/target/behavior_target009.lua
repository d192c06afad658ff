-- The user's smallest capsule, and as the second target the rival's largest.
function main(side)
  local battle = ClassBattleBind()
  local rival = getTargetKind(battle, 1, side)

  local smallest = -1
  for slot = 0, kCapsuleCount - 1 do
    local value, filled = getCapsuleNumber(battle, side, slot), getCapsuleType(battle, side, slot) ~= -1
    if filled and (smallest == -1 or value < getCapsuleNumber(battle, side, smallest)) then smallest = slot end
  end
  setTargetOta(battle, side, smallest)

  local largest = -1
  for slot = 0, kCapsuleCount - 1 do
    local value, filled = getCapsuleNumber(battle, rival, slot), getCapsuleType(battle, rival, slot) ~= -1
    if filled and (largest == -1 or value > getCapsuleNumber(battle, rival, largest)) then largest = slot end
  end
  setTargetOtaSecond(battle, rival, largest)
end
