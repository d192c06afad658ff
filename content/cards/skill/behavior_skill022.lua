-- Destroys the target capsules.
function main(side)
  local battle = ClassBattleBind()
  for _, owner in ipairs { side, getTargetKind(battle, 1, side) } do
    forEachTarget(battle, owner, function(slot)
      deleteCapsule(battle, owner, slot)
    end)
  end
end
