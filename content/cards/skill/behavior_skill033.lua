-- Throws the target cards away.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    for slot = 0, 4 do
      if getTargetCard(battle, owner, slot) == 1 then
        deleteCard(battle, owner, slot)
      end
    end
  end
end
