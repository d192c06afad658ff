// The life of the services in this folder that are process-wide.
#pragma once

/// Returns the master data, the store cache, the generators, the log, the sound and the host bridges to their state at
/// start, so that the game can be launched again in the same process.
void resetSystemServices();
