-- Makes the target capsules as large as the user's largest.
function main(side)
  local battle = ClassBattleBind()
  local largest = 0
  for slot = 0, kCapsuleCount - 1 do
    largest = math.max(largest, getCapsuleNumber(battle, side, slot))
  end
  forEachTarget(battle, side, function(slot)
    changeCapsuleNumber(battle, side, slot, largest)
  end)
end
