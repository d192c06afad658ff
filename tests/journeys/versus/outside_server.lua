-- Two players on a server that runs in a process of its own, as on two machines, meet and play.
local rival, versus = require("rival"), require("versus")

fixture("server_process_start")
set_clock(os.time())
rival.start()
rival.order("versus.log_in", versus.RIVAL_NAME)
versus.log_in(versus.NAME)
rival.answer()
versus.befriend()
versus.short_match()
rival.stop()
