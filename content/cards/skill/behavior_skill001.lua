-- Attacks with the target capsules, the rival's included.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    for slot = 0, 6 do
      if getTargetOta(battle, owner, slot) == 1 then
        selectCapsuleNumber(battle, owner, slot)
      end
    end
  end
  attack(battle, side, 0)
end
