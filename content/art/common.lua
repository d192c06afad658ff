-- The pictures of the shared layout components.
bake.bundled()
require("ui.skins").bake_all()
