// One playing card of a battle. The node stays at the layout's origin: the motions of "card_anim" carry it to its
// place in the hand. It is made once for its slot and only hidden while the slot is empty.
#pragma once

#include <string>

#include "Game/Battle/BattleData.h"
#include "System/EngineNames.h"

namespace anim {
class Player;
}
namespace engine {
class Shader;
}

/// The motions that exist for every hand slot, by their numbers in the pack. Only the player's cards have Select.
enum class CardMotion { Deal = 1, Idle = 2, Select = 3, Use = 4, ToStock = 5, Delete = 7, TooDear = 8 };

class Card : public Layer {
public:
    /// A lifted card is drawn over everything, in the layout's "force_anime".
    enum class Lift { No, Yes };

    /// Call it once the card has its parent. It starts no motion.
    void Setting(const CardData& card, int slot, bool enemy, int side);
    /// Shows another card in the same slot; an empty one hides the node.
    void Change(const CardData& card);

    const CardData& getCard() const { return m_card; }
    /// False during its deal, its removal or a move.
    bool isReady() const { return !m_awaitsMotion && m_moves == 0; }

    void setDefaultPosition() { setPosition({}); }
    /// Puts a lifted card back among its side's cards.
    void turnInit();

    /// 0 loops is endless; an endless motion that is already playing goes on undisturbed.
    void setAnime(const std::string& name, int loops, Callback onEnd = {}, Lift lift = Lift::No);
    /// Plays the motion of this card's side and slot. Idle, Select and TooDear are endless; the others play once,
    /// lifted.
    void play(CardMotion motion, Callback onEnd = {});

    void stageCardDraw();
    void deleteCard();
    void moveCard(Vec2 offset, float seconds, Callback onEnd = {});

    void setColor(int red, int green, int blue);
    void setFlash();
    /// Surrounds the face with a pulsing light until the next motion.
    void setGlow();
    static void callbackCTime(engine::Shader& shader, const std::string& uniform);
    static void callbackColor(engine::Shader& shader, const std::string& uniform);

private:
    anim::Player* player() const;
    anim::Player& reCreateAnime();

    CardData m_card;
    bool m_enemy = false;
    int m_side = -1;
    int m_slot = -1;
    bool m_awaitsMotion = false;
    int m_moves = 0;
    bool m_glowing = false;
    /// Kept for the next player, or a dimmed card would blink at every change of motion.
    Color m_tint;
};
