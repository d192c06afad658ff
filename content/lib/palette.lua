-- The game's colours, as "#rrggbb", and ways to mix them.
local palette = {
  ink = "#2b2350",
  night = "#241d45",
  white = "#ffffff",
  cream = "#fff8ee",
  sand = "#f3e6d3",
  lilac = "#e6e0fb",
  violet = "#6f5bea",
  deep_violet = "#4636b3",
  pink = "#ff5c9a",
  grey = "#8c86a8",
  sky = "#35b6f2",
  pale_sky = "#cfeaff",
  sun = "#ffd23f",
  orange = "#ff9f1c",
  red = "#f5455c",
  warning = "#e03553",
  green = "#3ecf8e",
  lime = "#8fd400",
  skin = "#ffe0c4",
  wood = "#e0a56e",
}

local function channels(color)
  local r, g, b = color:match("^#(%x%x)(%x%x)(%x%x)$")
  if not r then
    r, g, b = color:match("^#(%x)(%x)(%x)$")
    assert(r, "not a colour: " .. color)
    r, g, b = r .. r, g .. g, b .. b
  end
  return tonumber(r, 16), tonumber(g, 16), tonumber(b, 16)
end

--- `from` moved towards `to` by `amount` (0 to 1).
function palette.mix(from, to, amount)
  local a, b = { channels(from) }, { channels(to) }
  for i = 1, 3 do
    a[i] = math.floor(a[i] + (b[i] - a[i]) * amount + 0.5)
  end
  return ("#%02x%02x%02x"):format(a[1], a[2], a[3])
end

function palette.lighten(color, amount)
  return palette.mix(color, palette.white, amount or 0.3)
end

--- Shadows lean towards the ink, never towards black.
function palette.darken(color, amount)
  return palette.mix(color, palette.ink, amount or 0.25)
end

--- "#rrggbbaa", for a panel's fill.
function palette.alpha(color, opacity)
  return palette.mix(color, color, 0) .. ("%02x"):format(math.floor(opacity * 255 + 0.5))
end

return setmetatable(palette, {
  __index = function(_, name)
    error(("the palette has no colour %q"):format(name), 2)
  end,
})
