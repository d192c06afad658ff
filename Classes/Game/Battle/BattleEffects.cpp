// What the rules show besides cards and capsules: banners, the stock, marks, floating texts and particles.
#include <cmath>

#include "Game/Battle/Battle.h"
#include "Game/Battle/Card.h"
#include "Game/ScreenShake.h"
#include "System/Easing.h"
#include "System/Effects.h"
#include "System/WorldPosition.h"
#include "engine/render/Shader.h"
#include "engine/scene/Particles.h"
#include "engine/text/BitmapText.h"

using engine::Particles;

namespace {

// animeInit hands this to animeAddInit, which numbers the frame images 00 to 09, so the sheet has
// to hold that many.
constexpr int kBarrierFrames = 10;
constexpr float kMarkFrameSeconds = 0.25f;
// The distance from which showHit lets a struck team slide back to x = 0.
constexpr float kFlinch = 18;
constexpr float kHelpDelaySeconds = 30;

/// By TextStyle.
constexpr std::array kLargeFonts{"A-export.fnt", "B-export.fnt", "C-export.fnt", "D-export.fnt",
                                 "E-export.fnt", "F-export.fnt", "G-export.fnt", "H-export.fnt"};
// Same order and length as kLargeFonts. Both tables go through the one parameter type of write, so
// a table of another length would not compile.
constexpr std::array kSmallFonts{"A-mini.fnt", "B-mini.fnt", "C-mini.fnt", "D-mini.fnt",
                                 "E-mini.fnt", "F-mini.fnt", "G-mini.fnt", "H-mini.fnt"};

// The style is used as an index without a range check, so a new TextStyle value needs an entry in
// both font tables.
BitmapText& write(BitmapText& label, const decltype(kLargeFonts)& fonts, TextStyle style, const std::string& text) {
    label.setFont(fonts[static_cast<std::size_t>(style)]);
    label.setString(text);
    return label;
}

Particles& addGlow(Node& layer, const std::string& file, const std::string& name, Vec2 position) {
    auto& particles = layer.add(create<Particles>(file), name);
    particles.setPosition(position);
    particles.setAdditive(true);
    return particles;
}

}  // namespace

// The visibility of "stock_0" stands for the whole display. If it is already shown, onEnd is
// called at once, so a chain of steps that includes this one does not stall.
void Battle::stockCardIn(Callback onEnd) {
    if (at("stock_0").isVisible()) return onEnd();
    playMenu("fadeIn", Loop::No, std::move(onEnd));
}

void Battle::stockCardOut(Callback onEnd) {
    if (!at("stock_0").isVisible()) return onEnd();
    playMenu("fadeOut", Loop::No, std::move(onEnd));
}

// The data is made before the animation starts; onEnd is tied to the animation alone.
void Battle::stockCardCreate(int side, Callback onEnd) {
    stockCardDataCreate(side);
    stockCardCreateAnime(side, std::move(onEnd));
}

void Battle::stockCardCreateAnime(int side, Callback onEnd) {
    Node& pile = at(sret("stock_%d", side));
    // The pile keeps one child named "stock". The old card goes first, so that hideEmptyStock,
    // which looks it up by name, finds the new one.
    pile.removeChild("stock");
    auto& card = pile.add(create<Card>(), "stock");
    card.Setting({}, kNone, false, side);
    playSe(Se::CardStock);
    card.setAnime(sret("card_anim00/anim00_%s", side == kPlayer ? "a" : "b"), 1, std::move(onEnd));
}

// Called by updateStatus in each frame. The card is looked up with find because none may have been
// created for this side yet.
void Battle::hideEmptyStock(int side) {
    if (!m_stock[side].empty()) return;
    if (Node* card = find(sret("stock_%d/stock", side))) card->setVisible(false);
}

// The exchange sets the flag and tells whether it was set before. beginHand calls this in both
// hand phases of a turn, so the second call finds the button open and goes straight to onEnd,
// until turnEndOut clears the flag.
void Battle::turnEndIn(Callback onEnd) {
    if (std::exchange(m_turn_end_open, true)) return onEnd();
    playTimeline(at("center"), "Core.csb", "open", Loop::No, std::move(onEnd));
}

void Battle::turnEndOut(Callback onEnd) {
    if (!std::exchange(m_turn_end_open, false)) return onEnd();
    playTimeline(at("center"), "Core.csb", "close", Loop::No, std::move(onEnd));
}

void Battle::turnEndCheck(int side) {
    bool urges = isAllEmptyCard(side);
    // The side is part of the loop condition: for the opponent no slot is looked at, and
    // isAllEmptyCard alone decides.
    for (int slot = 0; side == kPlayer && slot < kHandSlots; ++slot) {
        if (getCard(side, slot) && !cardUseCheck(side, slot)) urges = true;
    }
    Node& button = at("center/center/button");
    urges ? setScaleAnimeStart(button, 0.1f) : setScaleAnimeStop(button);
}

void Battle::darkBG() {
    Node& veil = at("bg_fade");
    // Starts from fully transparent, so a veil left opaque by an earlier call fades in again
    // instead of standing there at once.
    veil.setOpacity(0);
    veil.run(act::fadeIn(0.2f));
}

// Draws the given side's characters over the other side's; both orders are set, so it does not
// matter who was in front before.
void Battle::setLayerFrontPosition(int side) {
    at(sret("chara/p%d", otherSide(side))).setZOrder(0);
    at(sret("chara/p%d", side)).setZOrder(1);
}

// Each shake takes back only its own jolt, so shakes that overlap still leave the screen where it was.
void Battle::shakeScreen(float seconds, float strength, bool overlapping) {
    ::shakeScreen(seconds, strength, overlapping);
}

// Text and place change at once, but a hidden bubble appears only after the delay in helpOpen.
void Battle::helpText(const std::string& text, Vec2 position) {
    at("help").setPosition(position);
    at<engine::Label>("help/text").setString(text);
    helpOpen();
}

void Battle::helpOpen() {
    Node& help = at("help");
    help.after(kHelpDelaySeconds, [this, &help] {
        // Tested when the delay is over, not when it begins: a card description may have opened
        // meanwhile, or an earlier call may have shown the bubble already.
        if (help.isVisible() || at("card_desc").isVisible()) return;
        help.setVisible(true);
        help.setOpacity(0);
        help.run(act::fadeIn(0.2f));
    });
}

void Battle::helpCancel() {
    for (Node* bubble : {&at("help"), &at("card_desc")}) {
        bubble->stopAllActions();
        bubble->setVisible(false);
    }
}

void Battle::animeInit() {
    for (int side : kSides) animeAddInit(kBarrierMark, side, kBarrierFrames);
}

// Builds the frame list and adds a hidden sprite under the side's effect node, named after the
// animation; animeStart, animeStop and isAnimeStart find it by that name. At least one frame is
// needed, as the first becomes the sprite's image. The list is started afresh in each call, so
// m_effect_anime holds the frames of the last call, which serve both sides because animeInit
// passes the same name for each.
void Battle::animeAddInit(const std::string& name, int side, int frames) {
    engine::loadFrameSheet(sret("%s.plist", name));
    m_effect_anime = {};
    for (int frame = 0; frame < frames; ++frame) m_effect_anime.frames.push_back(sret("%s_%02d.png", name, frame));
    at(sret("effect_%d", side)).add(create<Sprite>(m_effect_anime.frames.front()), name).setVisible(false);
}

void Battle::animeStart(const FrameAnimation& animation, int side, const std::string& name, Vec2 position,
                        Callback onEnd, bool additive) {
    auto& mark = at<Sprite>(sret("effect_%d/%s", side, name));
    // effectCheck asks for the mark in every frame. Without this return the sound and the
    // animation would start over each time. onEnd is not called in this case.
    if (mark.isVisible()) return;
    playSe(Se::Barrier);
    mark.setVisible(true);
    mark.setAnchor(kCenter);
    mark.setPosition(position);
    if (additive) mark.setAdditive(true);

    // An animation with a nonzero loop count fades instead of stepping through its frames, and it
    // has no end at which onEnd could be called.
    if (animation.loops != 0) return setFadeAnimeStart(mark, 2.5f);
    mark.run(act::sequence({act::frames(animation.frames, kMarkFrameSeconds, true), act::call(std::move(onEnd))}));
}

void Battle::animeStop(const std::string& name, int side) {
    at(sret("effect_%d/%s", side, name)).setVisible(false);
}

// A mark that was never added counts as not started.
bool Battle::isAnimeStart(int side, const std::string& name) const {
    const Node* mark = find(sret("effect_%d/%s", side, name));
    return mark && mark->isVisible();
}

// Runs in each frame and makes the marks follow m_buff, so code that changes a buff need not touch
// the display.
void Battle::effectCheck() {
    for (int side : kSides) {
        if (m_buff[side].showsBarrier()) {
            animeStart(
                m_effect_anime, side, kBarrierMark, at(sret("battle_pos_%d", side)).position(), [] {}, true);
        } else {
            animeStop(kBarrierMark, side);
        }
    }
}

// Not in "particle": the battle must not wait for it.
void Battle::showHit(int side, Vec2 position) {
    auto& sparks = at("force_anime").add(create<Particles>("ui/hit.plist"));
    sparks.setPosition(position);
    sparks.setRemoveWhenFinished(true);

    Node& team = at(sret("chara/p%d", side));
    // A flinch still under way would set colour and position against the new one.
    team.stopAllActions();
    const float away = side == kPlayer ? -kFlinch : kFlinch;
    team.run(act::tween(0.3f, [&team, away](float progress) {
        // The team starts at {255, 110, 110}, 18 units off, and returns to white at x = 0.
        // Halfway, green and blue are 182 and the player's team stands at -9. As the tween sets x
        // itself, the team's resting place has to be 0.
        const int pale = static_cast<int>(::lerp(110.0f, 255.0f, progress));
        team.setColor({255, pale, pale});
        team.setX(away * (1 - progress));
    }));
}

// Returns the node at once, while its timeline starts after the delay, so the callers still have
// time to fill in the text. The node removes itself when the timeline ends.
Node& Battle::floatText(const std::string& layout, const std::string& animation, Vec2 position, float delay) {
    Node& text = at("force_anime").add(loadLayout(layout));
    text.setAnchor(kCenter);
    text.setPosition(position);
    // The captured Ref keeps the node alive through the delay, even if its layer drops it first.
    after(delay, [=, text = Ref<Node>(text)] {
        playTimeline(*text, layout, animation, Loop::No, [node = text.get()] { node->removeFromParent(); });
    });
    return text;
}

// Numbers shown together start one after another: order 0 at once, order 2 after 0.1 seconds.
BitmapText& Battle::numberAnime(Vec2 position, const std::string& text, TextStyle style, int order) {
    Node& holder = floatText("Number.csb", "number", position, 0.05f * static_cast<float>(order));
    return write(holder.at<BitmapText>("number"), kSmallFonts, style, text);
}

void Battle::textCapAnime(const std::string& name, const std::string& text, Vec2 position, TextStyle style,
                          float delay) {
    Node& holder = floatText("CapNum.csb", "damage", position, delay);
    holder.setName(name);
    write(holder.at<BitmapText>("number"), kSmallFonts, style, text);
}

// Works like textCapAnime, but with another layout, the label "damage" in it and the large fonts.
void Battle::textAnime(const std::string& name, const std::string& text, Vec2 position, TextStyle style, float delay) {
    Node& holder = floatText("Damage.csb", "damage", position, delay);
    holder.setName(name);
    write(holder.at<BitmapText>("damage"), kLargeFonts, style, text);
}

// Goes through world coordinates, so the node may sit under any parent and the result still fits
// the menu's own space.
Vec2 Battle::placeOf(const Node& node) const {
    return menu().fromWorld(worldPosition(node));
}

Vec2 Battle::costPlace(int side) const {
    return placeOf(at(side == kPlayer ? "center/center/left_head/cost_num" : "center/center/right_head/cost_num"));
}

// Maps the sine from -1..1 to 0..1; a glow time of 0 gives 0.5. update adds 0.05 per frame, so one
// swing takes about 126 frames.
void Battle::callbackCTime(engine::Shader& shader, const std::string& uniform) {
    shader.setUniform(uniform, (std::sin(s_glowTime) + 1) * 0.5f);
}

void Battle::shotParticle(int /*side*/, Vec2 from, Vec2 to, int count) {
    Node& layer = at("particle");
    layer.removeAllChildren();
    for (int i = 0; i < count; ++i) {
        Particles& shot = addGlow(layer, "ui/shot.plist", sret("particle%d", i), from);
        // Keeps the shot from showing at its starting point while it waits for its turn.
        shot.stop();
        const Callback land = [this, to, i] {
            centerParticle(to, [] {});
            // One jolt for the whole volley, from the first shot to land.
            if (i == 0) shakeScreen(0.2f, 4);
        };
        // The landing call adds the burst before the shot removes itself, so the layer does not
        // become empty between the two and the queue cannot resume too early.
        shot.run(act::sequence({act::delay(0.3f + 0.1f * static_cast<float>(i)), act::call([&shot] { shot.restart(); }),
                                act::moveTo(0.1f, to), act::call(land), act::removeSelf()}));
    }
}

// onEnd runs while the burst is still in the layer; it is removed right after.
void Battle::centerParticle(Vec2 position, Callback onEnd) {
    Particles& burst = addGlow(at("particle"), "ui/center_power.plist", "center_power", position);
    burst.restart();
    burst.run(act::sequence({act::delay(0.1f), act::scaleTo(0, 0.1f), act::call(std::move(onEnd)), act::removeSelf()}));
}
