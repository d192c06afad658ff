-- Makes the target capsules as large as the user's largest.
function main(side)
  local battle = ClassBattleBind()
  local largest = 0
  for slot = 0, 6 do
    largest = math.max(largest, getCapsuleNumber(battle, side, slot))
  end
  for slot = 0, 6 do
    if getTargetOta(battle, side, slot) == 1 then
      changeCapsuleNumber(battle, side, slot, largest)
    end
  end
end
