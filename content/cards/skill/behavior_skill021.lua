-- Takes `percent` off the target capsules.
function main(side, percent)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    forEachTarget(battle, owner, function(slot)
      local value = getCapsuleNumber(battle, owner, slot)
      changeCapsuleNumber(battle, owner, slot, value - value * percent // 100)
    end)
  end
end
