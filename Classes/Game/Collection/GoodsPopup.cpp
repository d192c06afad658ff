/*
 * Lets Popup set up the dialog, then puts the large picture of the goods and their training
 * effects into it.
 */
#include "Game/Collection/GoodsPopup.h"

#include "Game/Collection/GoodsEffect.h"

void GoodsPopup::Setting(int goodsId, NUM buttons, const std::string& title, const std::string& message,
                         const std::string& text0, const std::string& text1, TouchHandler handler0,
                         TouchHandler handler1, const ColorList& colors) {
    // Both handlers are moved away here, so nothing below may use them.
    Popup::Setting(buttons, title, message, text0, text1, std::move(handler0), std::move(handler1), colors);
    at<Sprite>("icon").setTexture(sret("goods_%03d_l.png", goodsId));
    showGoodsEffect(at<Text>("traning_param/param"), goodsId);
}
