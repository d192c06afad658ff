// The offer to refill the player's energy for stones, when it does not suffice for a sortie.
#pragma once

/// Opens the dialog. After a refill the player chooses the enemy again.
void offerEnergyRecovery(int energyNeeded);
