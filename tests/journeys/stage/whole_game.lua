-- From a new account to the end of the main story, by touches alone: drawing, training and evolving on the way.
local campaign, expect, team = require("campaign"), require("expect"), require("team")

local ENDING = 82
local started = now()

local function report(stage_id)
  local losses, members = {}, {}
  for _, fought in ipairs(campaign.battles) do
    if not fought.won then losses[#losses + 1] = fought.enemy end
  end
  for index, chara in ipairs(team.members()) do members[index] = ("%d Lv.%d"):format(chara.master_id, chara.level) end
  local tally = team.tally
  print(("stage %d: %d min played, %d min waited, %d turns, %d evolutions, %d battles, lost to {%s}, team {%s}")
    :format(stage_id, (now() - started - tally.waited) // 60, tally.waited // 60, tally.turns, tally.evolutions,
      #campaign.battles, table.concat(losses, " "), table.concat(members, ", ")))
end

campaign.begin()
local stage_id = 0
while stage_id do
  local following = campaign.clear_stage(stage_id)
  report(stage_id)
  stage_id = following
end

expect.equal(store("story_" .. ENDING), true, "the ending")
assert(team.tally.turns > 0 and team.tally.evolutions > 0, "the story was won without training or evolving")
