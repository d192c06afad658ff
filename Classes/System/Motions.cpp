/*
 * Creates animation players, hangs them on a holder node and starts their motions. The pack is
 * registered before its data is set on the player.
 */
#include "System/Motions.h"

#include "System/Log.h"
#include "anim/Packs.h"

anim::Player& createPlayer(const std::string& file, const std::string& dataKey) {
    anim::registerPack(file);
    auto& player = create<anim::Player>();
    player.setData(dataKey);
    return player;
}

anim::Player& replacePlayer(Node& holder, anim::Player& player) {
    holder.removeChild("player");
    holder.setSize(player.size());
    return holder.add(player, "player");
}

void playMotion(anim::Player& player, const std::string& motion, int loops, Callback onEnd) {
    gameLog("setAnime " + motion);
    player.play(motion, loops);
    // An empty onEnd sets no handler, since calling an empty function would throw.
    if (onEnd) player.setEndCallback([onEnd = std::move(onEnd)](anim::Player*) { onEnd(); });
}
