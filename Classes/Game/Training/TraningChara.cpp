/*
 * Drives the figure's motions and ties sounds and screen shakes to the keys embedded in its
 * animations. An attack takes its motion and sounds from one of the character's cards, then
 * returns to the idle loop. The comparison of keys with the "animehit" table decides which moments
 * count as hits.
 */
#include "Game/Training/TraningChara.h"

#include <algorithm>
#include <boost/range/algorithm_ext/erase.hpp>

#include "Game/AnimeSpeed.h"
#include "Game/ScreenShake.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "System/Random.h"

namespace {

constexpr int kAttackSkill = 0;
constexpr int kHitKey = 0;

// Line breaks are stripped from the key, because isHit compares it for exact equality and a
// trailing one would make it miss its row.
std::string keyOf(const anim::UserData& data) {
    std::string key = data.text;
    return boost::remove_erase_if(key, [](char letter) { return letter == '\r' || letter == '\n'; });
}

bool isAttack(int cardId) {
    const Row& skill = masterRow("behavior_skill", convertInteger(masterRow("behavior", cardId), "skill_0"));
    return convertInteger(skill, "kind") == kAttackSkill;
}

bool isHit(const std::string& key) {
    return std::ranges::any_of(masterTable("animehit"), [&key](const auto& entry) {
        return convertString(entry.second, "string") == key && convertInteger(entry.second, "type") == kHitKey;
    });
}

void onAttackAnimeEvent(const std::string& key, int soundId) {
    AudioManager::getInstance()->playBehaviorSe(key, soundId);
    if (isHit(key)) shakeScreen(0.4f, 8, false);
}

}  // namespace

void TraningChara::Setting(int masterId, bool flip, int index) {
    Chara::Setting(masterId, flip, index);
    setAnime("base_loop");
}

// The first card whose first skill is an attack gives both the motion and the sounds; an "anime"
// of 3 plays "cmd03". If no card attacks, "cmd00" is played with the sounds of the first card.
// With no cards at all nothing starts, and m_ready is left as it was.
void TraningChara::attack() {
    const std::vector<int> cards = convertIntegerList(masterRow("chara", m_masterId), "behavior");
    if (cards.empty()) return;
    const auto attacking = std::ranges::find_if(cards, isAttack);
    const int soundId = attacking != cards.end() ? *attacking : cards.front();
    const int motion = attacking != cards.end() ? convertInteger(masterRow("behavior", soundId), "anime") : 0;

    setAnimeSpeed(true);
    setAnime(sret("cmd%02d", motion), 1, [this] {
        m_ready = true;
        setAnime("base_loop");
        setAnimeSpeed(false);
    });
    player().setUserDataCallback(
        [soundId](anim::Player*, const anim::UserData& data) { onAttackAnimeEvent(keyOf(data), soundId); });
}

void TraningChara::traning_comment(int space, float seconds) {
    const int comment = choiceComment(space);
    // A choice of -1 means that there is no line for this space, and it is tested first so that
    // masterRow is not asked for it. Index 0 of the roll, with weight 60, is silence.
    if (comment == -1 || Random::getRandomCheatNum({60, 40}) == 0) return;
    ballon(convertString(masterRow("comment", comment), "comment"), seconds);
}

void TraningChara::perform(const std::string& motion) {
    setAnime(motion);
    // The callback holds its own copy of the id, and the sounds are looked up by character here,
    // not by card as in attack().
    player().setUserDataCallback([masterId = m_masterId](anim::Player*, const anim::UserData& data) {
        AudioManager::getInstance()->playBehaviorSe(keyOf(data), masterId);
    });
}

TraningChara& addTraningChara(Node& place, int masterId) {
    auto& chara = place.add(create<TraningChara>(), "player");
    chara.Setting(masterId, false, 0);
    return chara;
}
