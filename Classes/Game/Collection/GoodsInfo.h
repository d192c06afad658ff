// The detail page of goods: picture, description, training effects and price.
//
//     screens().openPage<GoodsInfoMaster>(GoodsInfo::kPageName).Setting(goodsId, false);
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "System/Screen.h"

/// Used by itself, it shows what one call of main_update gives it.
class GoodsInfo : public Screen {
public:
    static constexpr const char* kPageName = "グッズ詳細";

    void Setting();
    void main_update(int goodsId);

protected:
    /// Describes the goods even if the player has never owned them.
    bool m_showAsOwned = false;

private:
    /// The goods on the page, and whether they are shown as never owned.
    std::optional<std::pair<int, bool>> m_shown;
};

/// Follows an item that the player owns.
class GoodsInfoMain : public GoodsInfo {
public:
    void Setting(std::string objectId);
    void update(float seconds) override;

private:
    std::string m_objectId;
};

/// Follows a row of "goods", and keeps the page's own header up to date.
class GoodsInfoMaster : public GoodsInfo {
public:
    /// Fades the page in over whatever is on screen, as "グッズ詳細" with a "閉じる" button: for the icons of drops.
    static void showAsPopup(int goodsId);

    void Setting(int goodsId, bool showAsOwned);
    void update(float seconds) override;

private:
    int m_goodsId = 0;
};
