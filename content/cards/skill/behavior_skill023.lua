-- Swaps the user's target capsule with the rival's second target.
function main(side)
  local battle = ClassBattleBind()
  local rival = getTargetKind(battle, 1, side)
  for mine = 0, 6 do
    for theirs = 0, 6 do
      if getTargetOta(battle, side, mine) == 1 and getTargetOtaSecond(battle, rival, theirs) == 1 then
        exchangeCapsule(battle, side, mine, rival, theirs)
      end
    end
  end
end
