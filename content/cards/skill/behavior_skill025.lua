-- The target capsules cannot be taken for `turns` turns, counting this one.
function main(side, turns)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    forEachTarget(battle, owner, function(slot)
      setBuffCapNoSelect(battle, owner, slot, turns)
    end)
  end
end
