// The enlarged view of the selected hand card, over the battle field. It is made once, then only shown and hidden.
#pragma once

#include <string>

#include "Game/Battle/BattleData.h"
#include "System/EngineNames.h"

namespace anim {
class Player;
}

class CardPopup : public Layer {
public:
    void Setting(const CardData& card);
    void start();
    void close();

    /// Open on that card, and not on its way out.
    bool isShowing(const CardData& card) const { return isVisible() && !m_closing && m_card == card; }

    void update(float seconds) override;

private:
    anim::Player& reCreateAnime();
    void setAnime(const std::string& name, int loops, Callback onEnd = {});
    void setFlash();

    CardData m_card;
    bool m_closing = false;
};
