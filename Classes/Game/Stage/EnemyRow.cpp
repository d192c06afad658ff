/*
 * Fills one enemy team's line from its "spot_enemy" row and closes the gaps that empty members
 * leave.
 */
#include "Game/Stage/EnemyRow.h"

#include "Game/Collection/Cells.h"
#include "Game/Collection/DeckStrip.h"
#include "System/Effects.h"
#include "System/Format.h"
#include "System/MasterData.h"

void showEnemyRow(Node& line, int spotEnemy, bool cleared) {
    const Row& team = masterRow("spot_enemy", spotEnemy);
    line.at(cleared ? "bg/clear" : "bg/next").setVisible(true);
    if (!cleared) setMaskFlash(line.at("mask_data"), kGlintSeconds);
    showDeckFrame(line, convertInteger(team, "type"), convertString(team, "name"));

    int place = 0;
    for (int member = 0; member < UserDeckData::kSlotCount; ++member) {
        const int enemy = convertInteger(team, sret("e_%d", member));
        // -1 marks an empty member. With e_0 = 3, e_1 = -1 and e_2 = 7, the faces take places 0
        // and 1, the first from "enemy_icon_003.png".
        if (enemy != -1) showDeckSlot(line, place++, sret("enemy_icon_%03d.png", enemy));
    }
}
