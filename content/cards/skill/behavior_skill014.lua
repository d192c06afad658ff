-- Multiplies the user's soul energy, which sizes the capsules to come. Needs no target.
local LARGEST = 9999

function main(side, times)
  local battle = ClassBattleBind()
  setEne(battle, side, math.min(getEne(battle, side) * times + 0.5, LARGEST))
end
