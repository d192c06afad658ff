/*
 * Keeps the state common to all actors and builds their balloons. Both kinds of balloon start in
 * addBalloon, which removes the child named "ballon" and places a new layout beside the figure.
 * Only text balloons then take that name, so the next balloon of either kind replaces them.
 */
#include "Game/Actors/GameObject.h"

#include <algorithm>

#include "System/Log.h"
#include "System/Screen.h"

namespace {

constexpr float kBalloonFade = 0.1f;
constexpr float kIconSeconds = 1;

}  // namespace

void GameObject::Setting(int masterId, bool flip, int index) {
    m_masterId = masterId;
    m_flip = flip;
    m_index = index;
    m_ready = true;
    setLayerCharaPosition(Depth::Home);
    gameLog("GameObject::Setting");
}

void GameObject::setLayerCharaPosition(Depth depth) {
    if (depth == Depth::Home && parent()) gameLog(sret("game object mid:%d z:%d", m_masterId, parent()->tag()));
}

Node& GameObject::addBalloon() {
    ballonDelete();
    const Vec2 center = getCenterPos();
    Node& balloon = loadLayout("Comment.csb");
    const Size size = balloon.size();
    // The offset grows with both figure and balloon. A centre of (0, 90) and a balloon of 180 by
    // 60 give x = 0 + 100 and y = 90 + 30 + 30 = 150.
    balloon.setPosition({2 * center.x + size.width / 1.8f, center.y + center.y / 3 + size.height / 2});
    return add(balloon, "", 1);
}

void GameObject::ballon(const std::string& text, float seconds) {
    Node& balloon = addBalloon();
    balloon.setName("ballon");
    balloon.setOpacity(0);

    auto& label = balloon.at<Text>("text");
    label.setVisible(true);
    label.setString(text);
    Node& bubble = balloon.at("bg");
    // Two extra letters leave a margin: 8 letters at size 20 need (8 + 2) * 20 = 200. A bubble
    // that is already wider keeps its width.
    const float needed = static_cast<float>(label.letterCount() + 2) * label.fontSize();
    bubble.setSize({std::max(bubble.size().width, needed), bubble.size().height});

    if (seconds == 0) return;
    balloon.run(
        act::sequence({act::fadeIn(kBalloonFade), act::delay(seconds), act::fadeOut(kBalloonFade), act::removeSelf()}));
}

void GameObject::ballonIcon(const std::string& icon, float seconds) {
    Node& balloon = addBalloon();
    balloon.at("text").setVisible(false);
    balloon.at("icon").setVisible(true);
    balloon.at<Sprite>("icon").setTexture(icon);
    // The value of `seconds` only decides whether the icon goes away; the time itself is
    // kIconSeconds.
    if (seconds != 0) balloon.run(act::sequence({act::delay(kIconSeconds), act::removeSelf()}));
}

void GameObject::ballonDelete() {
    removeChild("ballon");
}
