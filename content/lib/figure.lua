-- Draws a person from a row of looks, whole or as the pieces of the rig. A figure faces right, stands on (0, 0) and is
-- about 200 high.
--
-- A look has: hair (figure/hair.lua) and hair_color; outfit (figure/outfits.lua), color and accent; and, if it likes,
-- skin, iris, eyes, brows, mouth, glasses, mark (figure/face.lua), hat and hat_color (figure/hats.lua), back and
-- back_color, legs, shoes (colours) and prop (an emoji held in the hand).
local art = require "art"
local face = require "figure.face"
local hair = require "figure.hair"
local hats = require "figure.hats"
local outfits = require "figure.outfits"
local pen = require "figure.pen"

local figure = {}

--- Where the pieces join, in points above the feet.
figure.JOINTS = { hip_y = 36, leg_x = 12, shoulder_x = 25, shoulder_y = 79, neck_y = 88, head_y = 134, hand = 38 }

local DEFAULTS = {
  skin = "#ffe0c4", iris = "#7a5cd6", eyes = "round", mouth = "smile", accent = "#ffffff", legs = "#3d4a7a",
  shoes = "#ffffff",
}

local function complete(look)
  local full = {}
  for field, value in pairs(DEFAULTS) do full[field] = value end
  for field, value in pairs(look) do full[field] = value end
  return full
end

local function pick(styles, name)
  return assert(styles[name], "no such style: " .. tostring(name))
end

local function head(look)
  local skull = "M-54 0Q-54-50 0-50Q54-50 54 0Q56 50 0 50Q-56 50-54 0Z"
  return pen.both(pen.oval(54, 12, 8, 10, look.skin, 3.5)) .. pen.shape(skull, look.skin)
end

local function arm(look, outfit)
  local sleeve = outfit.sleeve == "accent" and look.accent or outfit.sleeve or look.color
  local hand = pen.disc(0, figure.JOINTS.hand - 1, 8.5, look.skin, 3.5)
  if outfit.short then
    return pen.box(-6.5, 0, 13, 36, 6, look.skin, 3.5) .. hand .. pen.box(-3.5, 24, 7, 10, 0, look.skin, 0) ..
      pen.shape("M-10 16V2Q-10-7 0-7Q10-7 10 2V16Z", sleeve, 3.5)
  end
  return hand .. pen.shape("M-9.5 30L-8.5 2Q-8-7 0-7Q8-7 8.5 2L9.5 30Z", sleeve, 3.5) ..
    pen.line("M-6 26H6", 3, pen.tint(sleeve))
end

local function leg(look, outfit)
  local limb = outfit.skirt and pen.box(-7, -2, 14, 32, 6, look.skin, 3.5) .. pen.box(-5, 18, 10, 10, 0, look.legs, 0)
    or pen.box(-9, -2, 18, 32, 7, look.legs, 3.5)
  return limb .. pen.shape("M-10 35V29Q-10 24-3 24H4Q15 25 15 35Z", look.shoes, 3.5)
end

--- The pieces, each as { box = { left, top, w, h }, svg = ... } about its own joint. The head's pieces are drawn about
-- the head's centre; each expression gives a piece "face_<expression>".
function figure.pieces(row, expressions)
  local look = complete(row)
  local outfit = pick(outfits.wear, look.outfit)
  local fringe, mane = pick(hair, look.hair)(look.hair_color, look.accent)
  local hat = look.hat and pick(hats, look.hat)(look.hat_color or look.accent) or ""
  local back = look.back and pick(outfits.behind, look.back)(look.back_color or look.accent)
  local function piece(box, svg) return svg and { box = box, svg = svg } or { box = { 0, 0, 2, 2 }, svg = "" } end
  local pieces = {
    back = piece({ -90, -86, 180, 118 }, back),
    mane = piece({ -100, -104, 200, 208 }, mane),
    leg = piece({ -14, -6, 32, 45 }, leg(look, outfit)),
    torso = piece({ -50, -62, 100, 94 }, outfit.draw(look.color, look.accent)),
    arm = piece({ -14, -11, 28, 60 }, arm(look, outfit)),
    head = piece({ -66, -54, 132, 108 }, head(look)),
    hair = piece({ -92, -112, 184, 192 }, face.wear(look) .. fringe .. hat),
    prop = piece({ -28, -28, 56, 56 }, look.prop and art.emoji(look.prop, 0, 0, 46)),
  }
  for _, expression in ipairs(expressions) do
    pieces["face_" .. expression] = piece({ -46, -18, 102, 66 }, face.features(look, expression))
  end
  return pieces
end

function figure.shadow(radius)
  return pen.faint(0.2, pen.oval(0, 0, radius or 46, (radius or 46) * 0.22, "#000000", 0))
end

--- The whole figure. A pose may give: face (an expression), arm and off_arm (degrees lifted away from the body; `arm`
-- holds the prop), tilt (of the head) and prop = false.
function figure.draw(look, pose)
  pose = pose or {}
  local joints, expression = figure.JOINTS, pose.face or "normal"
  local pieces = figure.pieces(look, { expression })
  local function on_head(svg)
    return pen.at(0, -joints.neck_y, pen.at(0, joints.neck_y - joints.head_y, svg), pose.tilt)
  end
  local lift = pose.arm or 35
  local prop = pose.prop == false and "" or pen.at(0, joints.hand + 10, pieces.prop.svg, lift)
  return table.concat {
    on_head(pieces.mane.svg),
    pen.at(0, -joints.hip_y, pieces.back.svg),
    pen.at(-joints.leg_x, -joints.hip_y, pieces.leg.svg),
    pen.at(joints.leg_x, -joints.hip_y, pieces.leg.svg),
    pen.at(0, -joints.hip_y, pieces.torso.svg),
    on_head(pieces.head.svg .. pieces["face_" .. expression].svg .. pieces.hair.svg),
    pen.at(-joints.shoulder_x, -joints.shoulder_y, pieces.arm.svg, pose.off_arm or 22),
    pen.at(joints.shoulder_x, -joints.shoulder_y, pieces.arm.svg .. prop, -lift),
  }
end

return figure
