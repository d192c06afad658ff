-- The loading overlay runs the hero before anything is downloaded.
bake.bundled()

require("figure.pack").bake_hero(require("cast").characters[0])
