-- Reading stories as a player does.
local story = {}

function story.is_open()
  return visible("popup/story")
end

--- One tap: on row `choice` (the first if not given) of an open choice, else on the story itself.
function story.step(choice)
  if visible("story/menu/main/select") then
    tap { path = "button", within = "select/list", index = choice or 1 }
  else
    tap_at(320, 900)
  end
  wait(0.1)
end

--- Taps through the open story and any that follow it at once.
function story.read(choice)
  wait_for("popup/story")
  wait_until(function()
    if story.is_open() then story.step(choice) end
    return not story.is_open()
  end, "the end of the story", 300)
end

return story
