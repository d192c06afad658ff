-- The largest capsule; of equal ones, the leftmost.
function main(side, whose)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  local largest = -1
  for slot = 0, kCapsuleCount - 1 do
    local value, filled = getCapsuleNumber(battle, owner, slot), getCapsuleType(battle, owner, slot) ~= -1
    if filled and (largest == -1 or value > getCapsuleNumber(battle, owner, largest)) then largest = slot end
  end
  setTargetOta(battle, owner, largest)
end
