/*
 * Plays the rank-up animation and sound with the old and new rank pictures, then waits for a tap.
 */
#include "Game/Versus/Rankup.h"

#include "Game/Versus/Ranks.h"
#include "System/AudioManager.h"
#include "System/Log.h"

void Rankup::Setting(int oldRank, int newRank, Callback onTapped) {
    gameLog("Rankup::Setting");
    loadMenu("RankUp.csb");
    AudioManager::getInstance()->playSimpleSe("rankup.mp3");
    playMenu("start", Loop::Yes);
    at<Sprite>("main/rank_0").setTexture(sret("rank_%d_s.png", oldRank));
    at<Sprite>("main/rank_1").setTexture(rankPicture(newRank));
    // The callback runs before close, so a dialog it opens is requested while this screen is still
    // there.
    onRelease(at<Widget>("main/tap"), Se::Button, [this, onTapped = std::move(onTapped)] {
        onTapped();
        close();
    });
}
