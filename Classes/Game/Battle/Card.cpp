/*
 * Shows one hand card by swapping in a new player for each change of motion and setting the card's
 * faces on it again. play builds the motion's name from side and slot, and setAnime carries it
 * out. Motions that play once lift the node into "force_anime", and turnInit brings it back.
 * stageCardDraw, deleteCard and moveCard keep isReady false until they end; other motions do not.
 */
#include "Game/Battle/Card.h"

#include <cmath>

#include "Game/Battle/CardFace.h"
#include "System/Log.h"
#include "System/Motions.h"
#include "System/Random.h"
#include "System/Screen.h"
#include "engine/render/Shader.h"

namespace {

constexpr const char* kLiftedLayer = "force_anime";

bool isEndless(CardMotion motion) {
    return motion == CardMotion::Idle || motion == CardMotion::Select || motion == CardMotion::TooDear;
}

std::shared_ptr<engine::Shader> glowShader() {
    auto shader = engine::Shader::load("shaders/glow.fsh");
    if (!shader) return nullptr;
    shader->setUniform("u_outlineColor", {0.5f, 0.5f, 0.8f, 1.0f});
    shader->setUniform("u_ctime", 1);
    shader->setUniform("u_threshold", 1);
    shader->setUniform("u_radius", 10);
    shader->setBeforeDraw([](engine::Shader& self) { Card::callbackCTime(self, "u_ctime"); });
    return shader;
}

}  // namespace

void Card::Setting(const CardData& card, int slot, bool enemy, int side) {
    m_card = card;
    m_slot = slot;
    m_enemy = enemy;
    m_side = side;
    setVisible(true);
    setDefaultPosition();
    reCreateAnime();
    gameLog("Card::Setting");
}

void Card::Change(const CardData& card) {
    if (!card.empty()) setVisible(true);
    if (card == m_card) return;
    // Stored even when empty, so that getCard tells that the slot is empty.
    m_card = card;
    if (card.empty()) {
        setVisible(false);
    } else {
        Setting(card, m_slot, m_enemy, m_side);
    }
}

void Card::turnInit() {
    if (parent()->name() == kLiftedLayer) parent()->parent()->at(sret("card_main_%d", m_side)).add(*this);
}

void Card::setAnime(const std::string& name, int loops, Callback onEnd, Lift lift) {
    // onEnd and lift are ignored too in this case. A changed card still gets its new faces,
    // because Setting has put in a fresh player by then.
    if (loops == anim::kEndless && player() && player()->motionName() == name) return;

    anim::Player& figure = reCreateAnime();
    if (lift == Lift::No) {
        turnInit();
    } else if (parent()->name() != kLiftedLayer) {
        parent()->parent()->at(kLiftedLayer).add(*this);
    }

    playMotion(figure, name, loops, std::move(onEnd));
    if (!m_card.empty()) setCardFaces(figure, m_slot, m_card.card);
}

void Card::play(CardMotion motion, Callback onEnd) {
    const char* letter = m_side == kPlayer ? "a" : "b";
    // Use, number 4, for the player's slot 2 gives "card_anim04_a/anim04_2a".
    const std::string name = sret("card_anim%02d_%s/anim%02d_%d%s", motion, letter, motion, m_slot, letter);
    if (isEndless(motion)) {
        // onEnd is dropped here, as an endless motion has no end.
        setAnime(name, anim::kEndless);
    } else {
        setAnime(name, 1, std::move(onEnd), Lift::Yes);
    }
}

void Card::stageCardDraw() {
    gameLog(sret("stageCardDraw %d %d", m_side, m_slot));
    play(CardMotion::Deal, [this] {
        gameLog(sret("f=%s l=%d", "Card.cpp", __LINE__));
        m_awaitsMotion = false;
    });
    // Set after play, because reCreateAnime clears it there.
    m_awaitsMotion = true;
}

void Card::deleteCard() {
    playSe(Se::CardDelete);
    play(CardMotion::Delete, [this] {
        gameLog(sret("delete card kind %d index %d", m_side, m_slot));
        // Change only hides the node; it is still lifted from the Delete motion, so turnInit has
        // to follow.
        Change({});
        turnInit();
        m_awaitsMotion = false;
    });
    m_awaitsMotion = true;
}

void Card::moveCard(Vec2 offset, float seconds, Callback onEnd) {
    ++m_moves;
    run(act::sequence({act::moveBy(seconds, offset, engine::Ease::InOut), act::call([this, onEnd = std::move(onEnd)] {
                           if (onEnd) onEnd();
                           --m_moves;
                       })}));
}

void Card::setColor(int red, int green, int blue) {
    m_tint = {red, green, blue};
    // The faces hang on the player and take its colour.
    if (anim::Player* figure = player()) figure->setColor(m_tint);
}

void Card::setFlash() {
    if (!m_card.empty() && player()) flashCardFaces(*player(), m_slot);
}

void Card::setGlow() {
    if (!player() || m_glowing || m_card.empty()) return;
    forEachFacePart(*player(), m_slot, [this](Node& part, const std::string&) {
        auto* glow = part.find<Sprite>("card_head/card_main/glow");
        if (!glow) return;
        // Set inside the visit, so that every face part of this motion gets its glow, while a
        // motion without one leaves later calls free to try again.
        m_glowing = true;
        glow->setVisible(true);
        glow->setShader(glowShader());
    });
}

void Card::callbackCTime(engine::Shader& shader, const std::string& uniform) {
    // One clock serves every glow: each draw of any of them moves it by 0.01, so a full pulse
    // takes about 628 draws. The uniform stays between 0 and 1 and starts near 0.5.
    static float s_time = 0;
    s_time += 0.01f;
    shader.setUniform(uniform, (std::sin(s_time) + 1) / 2);
}

void Card::callbackColor(engine::Shader& shader, const std::string& uniform) {
    const auto channel = [] { return Random::getRandomFloat(1, 0); };
    shader.setUniform(uniform, {channel(), channel(), channel(), 1});
}

anim::Player* Card::player() const {
    return find<anim::Player>("player");
}

anim::Player& Card::reCreateAnime() {
    // The old player's end will never come, so nothing may go on waiting for it.
    m_awaitsMotion = false;
    // The glow went with the old player, so setGlow may light the new one.
    m_glowing = false;
    auto& figure = replacePlayer(*this, createPlayer("card_anim/card_anim.ssbp", "card_anim"));
    figure.setColor(m_tint);
    return figure;
}
