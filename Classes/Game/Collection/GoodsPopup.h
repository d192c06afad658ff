// The dialog that asks about goods, with their picture and their training effects.
#pragma once

#include "System/Popup.h"

class GoodsPopup : public Popup {
public:
    /// After the goods id, as for any Popup: `handlerFor` makes the handlers.
    void Setting(int goodsId, NUM buttons, const std::string& title, const std::string& message,
                 const std::string& text0, const std::string& text1, TouchHandler handler0, TouchHandler handler1,
                 const ColorList& colors = {});

protected:
    std::string getCsdName() const override { return "GoodsPopup.csb"; }
};
