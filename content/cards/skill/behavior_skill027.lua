-- The target capsules keep their size and element for `turns` turns, counting this one.
function main(side, turns)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    for slot = 0, 6 do
      if getTargetOta(battle, owner, slot) == 1 then
        setBuffCapNoChange(battle, owner, slot, turns)
      end
    end
  end
end
