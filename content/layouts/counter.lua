-- A counting number beside the name of one training parameter.
local ui = require "ui"

local PARAMETERS = { "筋力", "知識", "体力", "容姿", "妄想" }

ui.layout("Otauter.csb", ui.root {
  size = { 200, 44 },
  ui.each(0, #PARAMETERS - 1, function(index)
    return ui.pill { "status_" .. index, caption = PARAMETERS[index + 1], label = "num", text = "0", width = 200,
      visible = false }
  end),
})
