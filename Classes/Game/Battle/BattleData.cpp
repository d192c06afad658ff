/*
 * Resets the battle values and writes them to the debug log. The constructor calls init, so a new
 * object starts without teams, capsules or piles until it is filled. The log covers the turn,
 * seeds, HP, deck types and capsules, but not the cards.
 */
#include "Game/Battle/BattleData.h"

#include "System/Format.h"
#include "System/Log.h"
#include "core/Clock.h"

// The hands are left alone: in a new object they start empty by their own defaults, but a later
// call keeps their cards.
void BattleData::init() {
    for (int side : kSides) {
        m_hp_max[side] = m_hp_now[side] = 0;
        m_atk[side].fill(0);
        m_chara_id[side].fill(kNone);
        for (auto& cards : m_card_id[side]) cards.fill(kNone);
        m_ota[side].fill({});
        m_stock[side].clear();
        m_stack[side].clear();
        m_nowhandindex[side] = kNone;
        m_seed[side] = static_cast<int>(engine::now());
        m_ota_type[side] = 0;
    }
    m_turn = 0;
    m_senkou = kPlayer;
}

void BattleData::dumpLog() const {
    debugPrint(sret("m_turn %d", m_turn));
    debugPrint(sret("m_senkou %d", m_senkou));
    for (int side : kSides) {
        debugPrint(sret("m_seed %d %d", side, m_seed[side]));
        debugPrint(sret("m_nowhandindex %d %d", side, m_nowhandindex[side]));
        debugPrint(sret("m_hp_max %d %d", side, m_hp_max[side]));
        debugPrint(sret("m_hp_now %d %d", side, m_hp_now[side]));
        debugPrint(sret("m_ota_type %d %d", side, m_ota_type[side]));
        for (int i = 0; i < kCapsules; ++i) {
            debugPrint(sret("m_ota value %d %d %d", side, i, m_ota[side][i].value));
            debugPrint(sret("m_ota type %d %d %d", side, i, m_ota[side][i].type));
        }
    }
}
