-- The target capsules cannot grow for `turns` turns, counting this one.
function main(side, turns)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    forEachTarget(battle, owner, function(slot)
      setBuffCapNoUp(battle, owner, slot, turns)
    end)
  end
end
