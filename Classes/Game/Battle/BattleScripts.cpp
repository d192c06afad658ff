// Playing a card: its owner steps forward, its scripts run, and it is paid for.
#include <algorithm>

#include "Game/Actors/GameObject.h"
#include "Game/Battle/Battle.h"
#include "Game/Battle/Capsule.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/script/ScriptEngine.h"

namespace {

/// A card has up to this many pairs of a target script and a skill script.
constexpr int kScriptPairs = 3;
/// "main" always gets at least this many numbers after the side.
constexpr int kScriptNumbers = 5;

/// Whether the member's motion comes before the scripts. The others are attacks, whose script starts the motion.
bool opensWithMotion(int cardId) {
    const int skill = convertInteger(masterRow("behavior", cardId), "skill_0");
    return convertInteger(masterRow("behavior_skill", skill), "anime_timing") == 0;
}

std::string keyText(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
    return text;
}

}  // namespace

void Battle::scriptInit(int side) {
    m_damage[side] = 0;
    m_script_side = side;
}

void Battle::useScript(int side, const CardData& card) {
    s_current = this;
    m_script_side = side;
    if (isPreview()) return runCardScripts(side, card.card);

    // A card that fires from the list of delayed effects does not join it again.
    const CardTiming timing = cardTiming(card.card);
    if (timing > CardTiming::Now && !isBanner()) {
        delayCard(side, card);
        if (timing != CardTiming::EveryTurn) {
            darkBG();
            push([=, this] { stepForward(side, card); });
            Ready();
            return endScript(side);
        }
    }

    if (isBanner() || m_mode == BattleMode::FirstUse || m_mode == BattleMode::SecondUse) presentCard(side, card);
    runCardScripts(side, card.card);
    endScript(side);
}

// The second mover's effects last a turn longer, and one that acts every turn has had its first just now.
void Battle::delayCard(int side, const CardData& card) {
    const CardTiming timing = cardTiming(card.card);
    if (timing != CardTiming::EveryTurn && timing != CardTiming::Later) return;
    const int turns = convertInteger(masterRow("behavior", card.card), "param_0") +
                      (m_mode == BattleMode::SecondUse ? 1 : 0) - (timing == CardTiming::EveryTurn ? 1 : 0);
    if (turns <= 0) return;

    HandCardStack& effect = m_stack[side].emplace_back();
    effect.setId(m_nowhandindex[side] + 1);
    effect.setKind(side);
    effect.setTurn(saturatedSum(m_turn, turns));
    effect.setCard(card);
}

void Battle::presentCard(int side, const CardData& card) {
    push([=, this] {
        darkBG();
        stepForward(side, card);
    });
    Ready();
    if (!opensWithMotion(card.card)) return;
    push([=, this] {
        gameLog(sret("useScript %d behavior", side));
        playCardMotion(side, card, Hits::Ignore);
    });
    Ready();
}

void Battle::stepForward(int side, const CardData& card) {
    if (GameObject* actor = actorOf(side, card)) actor->setFrontPosition(card.card, m_front_pos[side]);
    setLayerFrontPosition(side);
    gameLog(sret("useScript %d setFrontPosition", side));
}

// The motion's keys make its sounds, order the two teams and, in an attack, are its hits.
void Battle::playCardMotion(int side, const CardData& card, Hits hits) {
    GameObject* actor = actorOf(side, card);
    if (!actor) return;
    actor->behavior(card.card, [=, this](anim::Player*, const anim::UserData& data) {
        const std::string key = keyText(data.text);
        if (AudioManager::getInstance()->playBehaviorSe(key, card.card)) return;
        if (arrangeLayers(key, *actor, side, hits)) return;
        if (hits == Hits::Count) attackCheck(data.integer == 1 ? "effect" : key, side);
    });
}

// In an attack only the exact words count, because any other key names a hit.
bool Battle::arrangeLayers(const std::string& key, GameObject& actor, int side, Hits hits) {
    bool understood = false;
    const auto says = [&](const char* word) {
        const bool found = hits == Hits::Count ? key == word : key.find(word) != std::string::npos;
        understood |= found;
        return found;
    };
    if (says("team_back")) actor.setLayerCharaPosition(GameObject::Depth::Back);
    if (says("team_front")) actor.setLayerCharaPosition(GameObject::Depth::Front);
    if (says("team_default")) actor.setLayerCharaPosition(GameObject::Depth::Home);
    if (says("back")) setLayerFrontPosition(otherSide(side));
    if (says("front")) setLayerFrontPosition(side);
    return understood;
}

// The timing takes the card's first parameters, and each script the next few.
void Battle::runCardScripts(int side, int cardId) {
    int param = convertInteger(masterRow("behavior_timing", static_cast<int>(cardTiming(cardId))), "param_num");
    for (int pair = 0; pair < kScriptPairs; ++pair) {
        param += runCardScript("target", pair, side, cardId, param);
        param += runCardScript("skill", pair, side, cardId, param);
        resetTarget(side);
    }
}

int Battle::runCardScript(const std::string& role, int pair, int side, int cardId, int firstParam) {
    const Row& card = masterRow("behavior", cardId);
    const int script = convertInteger(card, sret("%s_%d", role, pair));
    if (script <= 0) return 0;

    const int params = convertInteger(masterRow("behavior_" + role, script), "param_num");
    std::vector<engine::ScriptValue> arguments{std::int64_t{side}};
    for (int i = 0; i < std::max(params, kScriptNumbers); ++i) {
        arguments.emplace_back(i < params ? double{convertFloat(card, sret("param_%d", firstParam + i))} : 1.0);
    }

    gameLog(sret("script use behavior_%s %d", role, script));
    m_script_calls = 0;
    const engine::ScriptResult result =
        engine::ScriptEngine::instance().runMain(sret("%s/behavior_%s%03d.lua", role, role, script), arguments);
    gameLog(result ? sret("return=%d", result.integer().value_or(0)) : sret("error=%s", result.error));
    return params;
}

void Battle::resetTarget(int side) {
    m_hit[side] = {};
    for (Target& target : m_target) target.init();
}

void Battle::setBeforeSelect(int side, int slot) {
    if (m_ota[side][slot].noSelect == 0) m_before[side][slot] = true;
}

// A script may end its own card; the card must then not be paid for, nor the turn go on, a second time.
void Battle::endScript(int side) {
    gameLog(sret("func=%s line=%d", "endScript", __LINE__));
    if (!std::exchange(m_card_running, false)) return;
    Ready();
    getSelectCapsule(side, false);
    if (!m_use_card.empty()) {
        push([this, side] {
            if (!isBanner()) m_cost[side] = saturatedSum(m_cost[side], -cardCost(m_use_card.card));
            if (GameObject* actor = actorOf(side, m_use_card)) actor->setDefaultPosition();
        });
    }
    Ready();
    push([this, side] { scriptFinish(side); });
}

void Battle::scriptFinish(int side) {
    gameLog(sret("func=%s line=%d", "operator()", __LINE__));
    for (int owner : kSides) capsuleInit(owner);
    // A capsule that was taken has left its locks behind in the slot.
    for (OtaData& capsule : m_ota[side]) {
        if (capsule.empty()) capsule = {};
    }
    scriptInit(side);
    at("bg_fade").run(act::fadeOut(0.1f));

    if (resultCheck()) return;
    if (isBanner()) return turnCheck(side, m_stack_index + 1);
    if (isEndCard(side)) return passTurn(side);
    nextStep(modeOf(side, BattleMode::FirstCapsules));
}
