-- The `count` smallest capsules; of equal ones, those further left.
function main(side, whose, count)
  local battle = ClassBattleBind()
  local owner = getTargetKind(battle, whose, side)
  local chosen = {}
  for _ = 1, count do
    local best, best_value
    for slot = 0, kCapsuleCount - 1 do
      local value = getCapsuleNumber(battle, owner, slot)
      if not chosen[slot] and getCapsuleType(battle, owner, slot) ~= -1 and (not best or value < best_value) then
        best, best_value = slot, value
      end
    end
    if not best then return end
    chosen[best] = true
    setTargetOta(battle, owner, best)
  end
end
