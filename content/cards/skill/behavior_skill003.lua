-- Attacks with the target capsules at a rate drawn in tenths from `low` to `high`.
function main(side, low, high)
  local battle = ClassBattleBind()
  selectTargets(battle, side)
  local tenths = getRandom(battle, math.floor(low * 10 + 0.5), math.floor(high * 10 + 0.5))
  attack(battle, side, 0, tenths / 10)
end
