// Reveals characters just received, by a draw or an evolution: the first, then each new one, then all in a grid.
#pragma once

#include <string>
#include <vector>

#include "Game/Collection/CharaList.h"

namespace anim {
class Player;
}

class Gacha : public CharaList {
public:
    using CharaList::Setting;
    /// The player must own them all, and there must be at least one. A missing flag counts as not new.
    void Setting(const std::vector<std::string>& objectIds, const std::vector<bool>& newFlags);
    void start();
    void update(float seconds) override;

private:
    int rarity() const;
    /// The word for the rarity in the names of the effect's pack and motions.
    const char* getGachaType() const;
    /// Plays one step of the effect, such as "open", with the character riding in it.
    anim::Player& setAnime(const std::string& step, int loops, Callback onEnd = {});
    anim::Player& reCreateAnime();

    void awaitTap();
    void tapped(const Touch& touch);
    void showResult();
    void resultCreate();
    void reGachaStart();
    void leave();

    /// In the order received; the grid's items are sorted.
    std::vector<UserCharaData> m_received;
    std::size_t m_index = 0;
    bool m_touchReady = false;
};
