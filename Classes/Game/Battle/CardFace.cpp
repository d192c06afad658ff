/*
 * Builds a card's face from the layout of its size and hangs it under a holder, or under each face
 * part that a player's motion has for a slot; the flash functions find it again by the same child
 * names.
 */
#include "Game/Battle/CardFace.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Game/Records/CardText.h"
#include "System/Screen.h"
#include "anim/Player.h"

namespace {

constexpr std::array kSizes{"m", "mm", "l", "ll"};
/// How far the face's clip reaches beyond it.
constexpr float kMargin = 4;

std::string layoutOf(std::string size) {
    // toupper takes no negative characters, hence the unsigned char. "mm" becomes "CardMM.csb".
    std::ranges::transform(size, size.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return "Card" + size + ".csb";
}

}  // namespace

Node& setCardFace(Node& holder, const std::string& size, int cardId) {
    holder.removeChild("card_head");
    Node& head = holder.add(create<Node>(), "card_head");
    Node& face = head.add(loadLayout(layoutOf(size)), "card_main");
    // A face 100 wide gets a clip from -4 to 104.
    head.setClip(engine::Rect(-kMargin, -kMargin, face.size().width + 2 * kMargin, face.size().height + 2 * kMargin));
    cardSetting(face, size, cardId);
    return face;
}

void flashCardFace(const Node& holder, const std::string& size) {
    if (Node* face = holder.find("card_head/card_main")) playTimeline(*face, layoutOf(size), "flash");
}

void forEachFacePart(const anim::Player& player, int slot,
                     const std::function<void(Node& part, const std::string& size)>& visit) {
    for (const char* size : kSizes) {
        // Size "mm" and slot 2 ask for "card_mm_na_02"; sizes that the motion lacks are skipped.
        if (Node* part = player.part(sret("card_%s_na_%02d", size, slot))) visit(*part, size);
    }
}

void setCardFaces(const anim::Player& player, int slot, int cardId) {
    forEachFacePart(player, slot, [cardId](Node& part, const std::string& size) { setCardFace(part, size, cardId); });
}

void flashCardFaces(const anim::Player& player, int slot) {
    forEachFacePart(player, slot, flashCardFace);
}
