-- A second player: another playtest process on this run's server, which does as it is told.
-- An order names a scenario function or one of a module: rival.call("versus.open_lobby", "rank").
local rival = {}

local function literal(value)
  if type(value) ~= "table" then return (("%q"):format(value):gsub("\\\n", "\\n")) end
  local members = {}
  for key, member in pairs(value) do members[#members + 1] = ("[%s]=%s"):format(literal(key), literal(member)) end
  return "{" .. table.concat(members, ",") .. "}"
end

local function say(...)
  fixture("rival_say", { line = literal({ ... }) })
end

local function hear()
  local line = fixture("rival_hear")
  return line and load("return " .. line)()
end

local function perform(name, ...)
  local module, member = name:match("^(.+)%.(.+)$")
  return (module and require(module)[member] or _G[name])(...)
end

-- The rival sets about it while this player goes on; rival.answer() waits for what it returns.
rival.order = say

function rival.answer()
  return assert(hear(), "the rival has failed; its report is above")[1]
end

function rival.call(...)
  rival.order(...)
  return rival.answer()
end

-- Both players at once. Returns this player's result and the rival's.
function rival.both(...)
  rival.order(...)
  local own = perform(...)
  return own, rival.answer()
end

-- Does not wait for the process to be ready.
function rival.launch()
  fixture("rival_start", { scenario = "tests/journeys/lib/rival_process.lua" })
end

function rival.start()
  rival.launch()
  rival.call("set_clock", now())
end

function rival.stop()
  fixture("rival_stop")
end

-- At once, or after it has run on for so much real time.
function rival.kill(microseconds)
  fixture("rival_stop", { kill = true, after_microseconds = microseconds })
end

function rival.obey()
  for order in hear do say((perform(table.unpack(order)))) end
end

return rival
