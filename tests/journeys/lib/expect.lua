-- Checks for scenarios. Each failure says what was found.
local expect = {}

local function show(value)
  if type(value) == "number" then return string.format("%.14g", value) end
  if type(value) ~= "table" then return string.format("%q", value) end
  local members = {}
  for key, member in pairs(value) do members[#members + 1] = key .. "=" .. show(member) end
  table.sort(members)
  return "{" .. table.concat(members, ", ") .. "}"
end

local function check(holds, message)
  if not holds then error(message, 3) end
end

function expect.equal(actual, wanted, what)
  check(show(actual) == show(wanted), (what or "the value") .. " is " .. show(actual) .. ", not " .. show(wanted))
end

function expect.contains(whole, part)
  check(whole:find(part, 1, true), show(whole) .. " does not contain " .. show(part))
end

function expect.text(target, wanted)
  local actual = text(target)
  check(actual == wanted, show(target) .. " says " .. show(actual) .. ", not " .. show(wanted))
end

function expect.visible(target)
  check(visible(target), show(target) .. " is not visible")
end

function expect.hidden(target)
  check(not visible(target), show(target) .. " is visible")
end

local function box_text(target, box)
  return ("%s (%g,%g %gx%g)"):format(show(target), box.x, box.y, box.width, box.height)
end

-- The first target's box lies within the second's.
function expect.inside(inner, outer)
  local a, b = node(inner), node(outer)
  local within = a.x >= b.x and a.y >= b.y and a.x + a.width <= b.x + b.width and a.y + a.height <= b.y + b.height
  check(within, box_text(inner, a) .. " is not inside " .. box_text(outer, b))
end

-- The two targets' boxes do not overlap: neither hides any of the other.
function expect.apart(one, other)
  local a, b = node(one), node(other)
  local overlap = a.x < b.x + b.width and b.x < a.x + a.width and a.y < b.y + b.height and b.y < a.y + a.height
  check(not overlap, box_text(one, a) .. " overlaps " .. box_text(other, b))
end

-- The steps must fail, for a reason that mentions `reason`.
function expect.failure(reason, steps, ...)
  local passed, message = pcall(steps, ...)
  check(not passed, "the steps did not fail with " .. show(reason))
  check(message:find(reason, 1, true), show(message) .. " does not mention " .. show(reason))
end

return expect
