-- Particle effects. The fields are those of platform/engine/scene/Particles.h, in snake_case, with colours as
-- "#rrggbb". A range is a number or { least, most }. `image` is a picture baked elsewhere; a white one takes any colour.
--
--   particles.effect("spark.plist", { image = "spark.png", burst = 12, life = { 0.3, 0.5 }, speed = { 80, 240 },
--     drag = 3, end_scale = 0.2, colors = { palette.sun, palette.pink }, additive = true })
local particles = {}

local fields = {}
for field in ([[image burst rate duration life size area radius angle speed gravity drag spin end_scale colors opacity
  fade_in fade_out additive trail warm_up]]):gmatch("%S+") do
  fields[field] = field:gsub("_(%l)", string.upper)
end

local function color_numbers(colors)
  local numbers = {}
  for i, color in ipairs(colors) do
    numbers[i] = tonumber(assert(color:match("^#(%x%x%x%x%x%x)$"), "not a colour: " .. color), 16)
  end
  return numbers
end

--- Bakes the effect as `name`.
function particles.effect(name, effect)
  assert(effect.image, name .. " has no image")
  assert(effect.burst or (effect.rate and effect.duration), name .. " needs a burst, or a rate and a duration")
  local json = {}
  for field, value in pairs(effect) do
    json[assert(fields[field], name .. ": no such field: " .. field)] = value
  end
  json.colors = effect.colors and color_numbers(effect.colors)
  bake.json(name, json, { effect.image })
end

--- Bakes an effect that never ends and is already under way when it appears, such as sparkles behind a screen.
function particles.ambient(name, effect)
  local life = effect.life or 1
  local endless = { duration = -1, fade_in = 0.2, warm_up = type(life) == "table" and life[2] or life }
  for field, value in pairs(effect) do
    endless[field] = value
  end
  particles.effect(name, endless)
end

return particles
