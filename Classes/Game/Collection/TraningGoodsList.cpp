/*
 * Sets up a goods list in which taps select nothing, and gives its sort buttons their own
 * pictures.
 */
#include "Game/Collection/TraningGoodsList.h"

void TraningGoodsList::Setting() {
    setUp("TraningGoodsList.csb", {.purpose = Purpose::Use, .limit = 1});
    for (SortKey key : {SortKey::Time, SortKey::Rarity})
        sortButton(key).setTextures("traning/traning_sortbutton.png", "traning/traning_sortbutton_on.png");
}
