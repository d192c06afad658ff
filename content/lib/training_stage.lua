-- The room of the training screen, with the props of every step. layouts/training_room.lua brings them to life.
local art, palette, ui = require "art", require "palette", require "ui"

local stage = { WIDTH = 640, HEIGHT = 436, HOME = { 232.69, 118.98 } }

local W, H = stage.WIDTH, stage.HEIGHT
local flat = art.flat

local function emoji(name, picture, x, y, size)
  return ui.icon { name, emoji = picture, at = { x, y }, size = size }
end

local function drawn(name, x, y, width, height, svg)
  return ui.sprite { name, at = { x, y }, size = { width, height }, svg = svg }
end

local function rays(name, x, y)
  return ui.rays { name, at = { x, y }, size = 520 }
end

local function beam(name, x, color)
  local light = flat(art.gradient(palette.alpha(color, 0.7), palette.alpha(color, 0)))
  return ui.sprite { name, at = { x, H + 10 }, anchor = { 0.5, 1 }, size = { 200, 440 },
    svg = art.polygon({ 90, 0, 110, 0, 200, 440, 0, 440 }, light) }
end

local function desk(width, height)
  return { art.rect(22, 20, 18, height - 24, 4, "#b07a4a"), art.rect(width - 40, 20, 18, height - 24, 4, "#b07a4a"),
    art.rect(2, 2, width - 4, 24, 8, "#d9975c") }
end

local MIRROR = {
  art.shadow(80, 268, 56), art.rect(68, 220, 24, 44, 4, palette.sun), art.rect(34, 254, 92, 16, 8, palette.sun),
  art.ellipse(80, 118, 76, 114, palette.sun), art.ellipse(80, 118, 62, 100, art.gradient("#f2fbff", "#a8dcff")),
  art.line(44, 80, 76, 44, palette.white, 8), art.line(44, 104, 96, 46, palette.white, 4),
}

local DREAM = {
  art.circle(18, 212, 10, palette.white), art.circle(50, 186, 17, palette.white),
  art.path("M104 164a40 40 0 0 1-30-70a46 46 0 0 1 54-62a52 52 0 0 1 88-2a44 44 0 0 1 62 50a44 44 0 0 1-34 80"
    .. "a50 50 0 0 1-74 10a46 46 0 0 1-66-6Z", art.gradient(palette.white, "#ffe3f0")),
}

local TELEVISION = {
  art.rect(12, 164, 216, 52, 6, "#b07a4a"), art.emoji("🕹️", 66, 190, 38), art.emoji("🥤", 176, 190, 38),
  art.rect(2, 2, 236, 160, 14, "#3b3466"), art.rect(14, 14, 212, 136, 6, art.gradient("#3c6bf0", "#7fe3ff")),
  art.rect(16, 128, 208, 20, 0, flat(palette.green)), art.text("HI 99999", 166, 30, 16, { fill = palette.sun }),
  art.each(0, 2, function(index) return art.heart(34 + index * 22, 30, 8, flat(palette.pink)) end),
}

-- The window is a hole, through which the room's picture is seen rolling past.
local CARRIAGE = {
  art.rect(-4, -4, W + 8, 56, 0, palette.cream), art.rect(-4, 222, W + 8, 130, 0, palette.cream),
  art.rect(-4, 340, W + 8, 100, 0, "#b9b3d4"), art.rect(-4, 214, W + 8, 14, 0, "#cfd6e6"),
  art.each(0, 3, function(index)
    local x = 6 + index * 158
    return { art.rect(x, 244, 154, 64, 16, "#4fb877"), art.rect(x - 2, 296, 158, 40, 14, "#6fcf8a") }
  end),
  art.line(0, 24, W, 24, palette.grey, 7),
}
local STRAP = { art.line(20, 0, 20, 40, palette.grey, 7), art.circle(20, 54, 14, { stroke = palette.sun, width = 7 }) }

local FUTON = {
  art.rect(2, 26, 336, 70, 22, palette.white), art.rect(14, 14, 92, 54, 22, palette.pale_sky),
}
local QUILT = {
  art.path("M4 104V50Q4 6 60 6Q150 6 176 50Q190 76 190 104Z", "#ff9db5"),
  art.each(0, 4, function(index) return art.star(36 + index * 30, 48 + index % 2 * 28, 10, flat(palette.white)) end),
}

--- By step: what stands behind the character, and what in front.
stage.BEHIND = {
  [0] = { drawn("mat", 300, 66, 300, 64, art.polygon({ 34, 2, 266, 2, 298, 62, 2, 62 }, palette.green)),
    emoji("drink", "🥛", 490, 96, 64) },
  [1] = { emoji("pile_0", "📚", 92, 130, 100), emoji("pile_1", "📚", 96, 198, 84),
    drawn("desk", 440, 112, 230, 90, desk), emoji("tea", "🍵", 522, 178, 48) },
  [2] = ui.each(0, 2, function(index) return emoji("dust_" .. index, "💨", 280, 100, 52) end),
  [3] = { beam("spotlight", 230, "#fff3b0"), drawn("mirror", 450, 206, 160, 280, MIRROR) },
  [4] = { ui.rect { "haze", fill = "#ff9ed070" }, drawn("dream", 420, 280, 310, 230, DREAM) },
  [5] = { ui.rect { "midnight", fill = "#171240a8" },
    ui.sprite { "screen_light", picture = "ui/glow.png", at = { 440, 220 }, size = 520, color = "#7fe3ff" },
    drawn("television", 450, 190, 240, 220, TELEVISION) },
  [6] = { drawn("futon", 280, 100, 340, 100, FUTON) },
  [7] = { drawn("carriage", W / 2, H / 2, W, H, CARRIAGE), emoji("lunch", "🍱", 400, 146, 64),
    ui.each(0, 4, function(index)
      return ui.sprite { "strap_" .. index, svg = STRAP, size = { 40, 74 }, anchor = { 0.5, 1 },
        at = { 64 + index * 128, H - 24 } }
    end) },
  [11] = { beam("beam_0", 130, palette.sky), beam("beam_1", 320, palette.sun), beam("beam_2", 510, palette.pink) },
  [16] = { emoji("cone_0", "🚩", 400, 130, 60), emoji("cone_1", "🏁", 550, 130, 68) },
  [18] = { beam("lamp", 480, palette.white),
    drawn("plinth", 480, 98, 170, 60, { art.rect(2, 16, 166, 42, 18, palette.pink),
      art.ellipse(85, 20, 83, 18, "#ffd3e4") }) },
  [19] = { drawn("blast", 330, 230, 380, 380, { art.burst(190, 190, 186, 120, 13, palette.orange),
    art.burst(190, 190, 126, 78, 13, flat(palette.sun)) }) },
  [21] = { rays("goods_rays", 430, 240) },
  [23] = { rays("menu_rays", 430, 250) },
  [24] = { rays("ability_rays", 233, 230) },
}
stage.IN_FRONT = {
  [0] = { emoji("sweat_0", "💦", 410, 250, 48), emoji("sweat_1", "💦", 190, 250, 48) },
  [6] = { drawn("quilt", 336, 112, 194, 108, QUILT), ui.rect { "night", fill = "#17124090" },
    emoji("moon", "🌙", 337, 330, 72) },
  [18] = { ui.rect { "flash", fill = palette.white, opacity = 0 } },
}

local function sets(name, z, props_by_step)
  local group = { name, visible = false, z = z }
  for id = 0, 25 do
    group[#group + 1] = props_by_step[id] and ui.layer { "set_" .. id, visible = false, props_by_step[id] }
  end
  return ui.layer(group)
end

local PARTNERS = { [0] = { 5, 350, 92 }, { 4, 460, 56 }, { 1, 566, 92 } }

--- The node "room"; `place` holds its position.
function stage.room(place)
  local room = {
    "room", size = { W, H }, clip = true,
    ui.layer { "main",
      ui.sprite { "bg", picture = "traning/traning_home_0.png", size = { W, H }, anchor = 0, at = 0,
        -- Mirrored, so that any picture joins up with it as the two roll past.
        ui.sprite { "bg_2", picture = "traning/traning_home_0.png", size = { W, H }, anchor = 0, at = { 1920, 0 },
          flip_x = true, visible = false } },
      sets("props", 0, stage.BEHIND),
      ui.group { "pos", at = stage.HOME, z = 1, ui.sprite { "chara", picture = "chara_000_l.png", at = { 0, 120 } } },
      ui.layer { "pos_enemy", z = 2, visible = false, ui.each(0, 2, function(index)
        local enemy, x, y = table.unpack(PARTNERS[index])
        return ui.sprite { "chara_" .. index, picture = ("enemy_%03d.png"):format(enemy), size = { 176, 208 },
          anchor = { 0.5, 0 }, at = { x, y }, z = -y // 10, visible = false }
      end) },
      ui.group { "icon_head", at = { 440, 220 }, z = 3, visible = false,
        ui.sprite { "icon", picture = "traning/traning_000_0.png", size = 112, at = 0 } },
      sets("particle_0", 4, stage.IN_FRONT),
      ui.particles { "particle_1", file = "traning/sparkles.plist", at = { 233, 200 }, z = 4, visible = false },
      ui.particles { "particle_2", file = "traning/confetti.plist", at = { W / 2, H + 10 }, z = 4, visible = false },
    },
    ui.particles { "home_particle", file = "traning/home.plist" },
    ui.rect { "fade", fill = palette.ink, visible = false },
  }
  for key, value in pairs(place) do
    room[key] = value
  end
  return ui.group(room)
end

return stage
