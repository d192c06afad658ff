-- The enemies that are not people. Like a figure, each faces right and stands on (0, 0).
-- `face_y` is where its icon looks, and `size` enlarges its picture.
local art = require "art"
local face = require "figure.face"
local pen = require "figure.pen"
local shape, line, disc, oval, box, both, at = pen.shape, pen.line, pen.disc, pen.oval, pen.box, pen.both, pen.at

local WHITE, GOLD = "#ffffff", "#ffd23f"

local function features(y, skin, eyes, mouth, brows)
  local look = { skin = skin, iris = "#e0304e", eyes = eyes, mouth = mouth, brows = brows }
  return at(2, y - 14, face.features(look, "normal"))
end

local monsters = {}

monsters.slime = { face_y = 62, svg =
  both(disc(11, -124, 11, GOLD)) ..
  shape("M-70-20Q-78-108 0-108Q78-108 72-20Q98-16 90-4Q60 4 40-2Q0 6-34-1Q-64 4-88-3Q-96-16-70-20Z", "#8fe0b8") ..
  pen.cord("M-46-92Q0-124 46-92", 6, GOLD) ..
  line("M-57-52Q-56-68-46-78", 7, WHITE) .. features(-54, "#8fe0b8", "round", "wobble", "worried") ..
  art.emoji("💸", 62, -128, 50) .. art.emoji("🧾", -66, -26, 36) }

monsters.ghost = { face_y = 122, svg =
  both(shape("M50-104Q92-112 86-78Q72-86 52-76Z", "#f2efff")) ..
  shape("M-58-120Q-58-186 0-186Q58-186 58-120Q62-60 40-36L26-48L10-26L-8-42Q-40-14-78-32Q-52-50-58-120Z", "#f2efff") ..
  shape("M-22-166L2-204L26-166Z", WHITE, 3) .. line("M-50-158Q0-176 50-158", 3) ..
  features(-122, "#f2efff", "wide", "shout", "cross") .. art.emoji("⏰", 76, -62, 54) }

local function game_box(x, y, w, h, color, tilt)
  return at(x, y, box(-w / 2, -h / 2, w, h, 5, color) .. line(("M%g 0H%g"):format(12 - w / 2, w / 2 - 34), 5, WHITE) ..
    disc(w / 2 - 16, 0, 5, GOLD, 0), tilt)
end

monsters.golem = { face_y = 160, svg =
  both(box(14, -30, 40, 30, 6, "#8c86a8")) .. game_box(-76, -84, 76, 28, "#ff9f1c", -70) ..
  game_box(0, -42, 124, 28, "#35b6f2", 2) .. game_box(-5, -69, 116, 28, "#ff5c9a", -3) ..
  game_box(4, -96, 128, 28, "#3ecf8e", 3) .. game_box(76, -118, 68, 28, "#ff9f1c", -62) ..
  at(0, -150, box(-58, -42, 116, 82, 8, "#b9a4f5") .. features(-2, "#b9a4f5", "sharp", "flat", "cross"), -3) ..
  game_box(-6, -203, 84, 22, "#e94f4f", -7) }

local function capsule(x, y, color, tilt)
  return at(x, y, disc(0, 0, 15, WHITE, 3) .. shape("M-15 0A15 15 0 0 1 15 0Z", color, 3), tilt)
end

monsters.machine = { face_y = 138, svg =
  both(box(16, -16, 30, 16, 6, "#4a4666") .. pen.cord("M48-64Q76-64 78-92", 7, "#8c86a8") ..
    disc(78, -98, 11, WHITE)) ..
  disc(0, -140, 62, "#d8f4ff") .. capsule(-34, -104, "#8c86a8", -30) .. capsule(36, -106, "#8c86a8", 40) ..
  line("M-46-156Q-40-180-18-188", 6, WHITE) .. features(-144, "#d8f4ff", "sleepy", "fang", "cross") ..
  shape("M-46-92H46L56-14H-56Z", "#e94f4f") .. box(-30, -210, 60, 16, 7, "#e94f4f") .. disc(-14, -56, 20, GOLD) ..
  at(-14, -56, box(-20, -5, 40, 10, 4, WHITE, 3), -35) .. box(16, -48, 28, 28, 8, pen.INK) ..
  art.emoji("💣", 62, -22, 46) }

monsters.blaze = { face_y = 84, svg =
  shape("M-66-40Q-100-100-70-158Q-62-134-48-132Q-52-182-10-216Q-10-182 14-168Q34-176 42-196Q68-166 60-134" ..
    "Q74-138 82-154Q100-90 66-40Z", "#ff9f1c") ..
  shape("M-50-90Q-56-120-36-116Q-36-156-18-172Q-8-146 16-142Q30-146 38-160Q54-120 50-90Z", GOLD, 0) ..
  shape("M0-140Q62-140 68-60Q72 0 0 0Q-72 0-68-60Q-62-140 0-140Z", "#e0304e") .. oval(4, -82, 50, 40, "#ffe0c4", 3) ..
  features(-82, "#ffe0c4", "sharp", "shout", "cross") .. line("M-30-32L-26-14M2-28V-10M32-32L28-14", 6, GOLD) ..
  art.emoji("📱", 76, -44, 46) }

monsters.bug = { face_y = 84, svg =
  both(line("M44-40L70-24L68-2M52-66L84-62L92-38M22-24L32-2", 7) .. line("M18-128Q24-162 46-166", 4) ..
    box(40, -176, 18, 18, 2, "#ff5c9a", 3)) ..
  oval(0, -76, 66, 58, "#8fd400") .. shape("M-60-100Q0-168 60-100Q0-122-60-100Z", "#4636b3", 3) ..
  features(-72, "#8fd400", "wide", "fang", "cross") .. box(-82, -112, 30, 9, 0, "#3ff0e0", 0) ..
  box(54, -92, 34, 8, 0, "#ff5c9a", 0) .. box(-70, -50, 22, 7, 0, WHITE, 0) }

monsters.sandman = { face_y = 92, svg =
  both(box(16, -30, 20, 30, 8, "#4a4666")) ..
  pen.cloud({ { 0, -84, 58 }, { -54, -62, 30 }, { 54, -62, 30 }, { -56, -104, 28 }, { 56, -104, 28 }, { -26, -42, 26 },
    { 26, -42, 26 } }, "#efe6ff") .. oval(4, -88, 48, 40, "#ffe0c4", 3) .. features(-88, "#ffe0c4", "sleepy", "gasp") ..
  both(disc(54, -112, 17, "#f2b53a") .. line("M54-112q6-4 4 4q-8 8-12-4", 2.5)) ..
  shape("M-40-122Q-30-184 20-186Q-20-200-66-172L-60-164Q-46-170-38-166Z", "#6f5bea") ..
  shape("M-40-122Q-44-186 6-188Q44-176 44-122Q0-136-40-122Z", "#6f5bea") .. disc(-68, -164, 11, WHITE) ..
  pen.star(6, -156, 11, GOLD, 0) .. art.emoji("💤", 72, -168, 40) }

monsters.king = { face_y = 138, size = 1.35, svg =
  shape("M-50-130Q-100-70-104-4L-74-14L-54 0H54L74-14L104-4Q100-70 50-130Z", "#8f2747") ..
  both(box(14, -22, 40, 22, 10, "#332b5c")) .. oval(0, -66, 66, 54, "#4a4666") .. box(-62, -58, 124, 16, 4, GOLD, 3) ..
  disc(2, -50, 14, "#8c86a8", 3) .. both(shape("M44-168Q88-170 88-214Q116-160 58-136Z", "#f3e6d3")) ..
  pen.cloud({ { -52, -102, 18 }, { -26, -92, 18 }, { 0, -88, 18 }, { 26, -92, 18 }, { 52, -102, 18 } }, WHITE) ..
  oval(0, -138, 62, 50, "#b4aed0") .. features(-134, "#b4aed0", "sleepy", "flat", "cross") ..
  at(0, -176, shape("M-34 0L-44-38L-20-20L0-46L20-20L44-38L34 0Q0 8-34 0Z", GOLD) ..
    disc(0, -11, 7, "#8f6bf0", 2.5), -5) ..
  disc(-68, -66, 14, "#b4aed0") .. disc(74, -78, 14, "#b4aed0") .. art.emoji("🗑️", 86, -106, 50) }

return monsters
