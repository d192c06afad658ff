local packs = require "figure.pack"

for id, look in ipairs(require("cast").characters) do packs.bake(id, look) end
