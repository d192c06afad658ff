-- Takes the target capsules without attacking, which raises the soul energy to the largest.
-- Ending the card is what takes them, so this must be the card's last skill.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    for slot = 0, 6 do
      if getTargetOta(battle, owner, slot) == 1 then
        selectCapsuleNumber(battle, owner, slot)
      end
    end
  end
  endScript(battle, side)
end
