-- Random input from an empty profile. The monkey and a dutiful player take turns, so that it meets the whole tutorial.
local wander = require("wander")

local inputs = wander.inputs()
while inputs > 0 and not store("traning_tutorial") do
  local spell = math.random(5, 40)
  monkey(spell)
  inputs = inputs - spell
  wander.go_on(math.random(40))
end
wander.find_footer()
wander.roam(inputs)
