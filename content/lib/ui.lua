-- Everything a layout is written with: nodes (ui/basics), finished pieces (ui/components) and
-- animations (ui/timeline). docs/content.md has the guide.
local art = require "art"
local node = require "ui.node"
local timeline = require "ui.timeline"

local ui = {}

for _, module in ipairs { require "ui.basics", require "ui.components", timeline.helpers } do
  for name, value in pairs(module) do
    ui[name] = value
  end
end

-- The pictures drawn for this recipe's nodes, so that equal ones are baked once.
local picture_of, picture_count = {}, 0

local function new_context(file, needs)
  local context, needed = { overlays = {} }, {}

  function context.need(name)
    if name and name ~= "" and not needed[name] then
      needed[name], needs[#needs + 1] = true, name
    end
  end

  function context.draw(owner, svg)
    svg = art.join(type(svg) == "function" and svg(owner.width, owner.height) or svg)
    local key = ("%s %s %s"):format(owner.width, owner.height, svg)
    if not picture_of[key] then
      picture_count = picture_count + 1
      picture_of[key] = ("layouts/%s_%d.png"):format(file:gsub("%.csb$", ""), picture_count)
      bake.picture(picture_of[key], owner.width, owner.height, svg)
    end
    return picture_of[key]
  end

  return context
end

--- Bakes the layout `file` from its root node and its animations by name.
function ui.layout(file, root, animations)
  assert(file:match("%.csb$"), "a layout's name ends in .csb")
  assert(root.type, "a layout's root is one node, such as ui.screen { ... }")
  local needs = {}
  local context = new_context(file, needs)
  local resolved = node.resolve(root, { type = "Node", width = root.width, height = root.height }, context)
  for _, overlay in ipairs(context.overlays) do
    node.add_children(overlay.node, overlay.describe(resolved, overlay.node), context)
  end
  local timelines = bake.object()
  for name, animation in pairs(animations or {}) do
    timelines[name] = timeline.resolve(name, animation, resolved, context)
  end
  bake.json(file, { root = resolved, animations = timelines }, needs)
end

return setmetatable(ui, {
  __index = function(_, name)
    error(("there is no ui.%s"):format(name), 2)
  end,
})
