// The collection's hub: a banner for each of the screens that deal with the player's characters and goods.
#pragma once

#include "System/Screen.h"

class Ota : public Screen {
public:
    enum class Line { Deck, Graduation, Evolution, Goods, Shop, CharaBook, GoodsBook };

    void Setting();
    void update(float seconds) override;

    /// Opens the line's screen above the hub.
    void changeMode(Line line);

private:
    /// The deck tutorial shows the first line alone.
    bool m_shortened = false;
};
