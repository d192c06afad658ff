-- The scenario of the process that rival.start() begins.
require("rival").obey()
