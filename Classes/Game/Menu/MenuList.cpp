/*
 * Fills a list from one table, whose rows pair a text with the function that opens what the text
 * names. Setting() wires each line's button to changeMode(), which calls that function with the
 * row's text, so that a page can use it as its title.
 */
#include "Game/Menu/MenuList.h"

#include "Game/Menu/OptionPopup.h"
#include "Game/Menu/Profile.h"
#include "Game/ScreenStack.h"
#include "System/AdUtils.h"
#include "System/News.h"
#include "engine/ui/ListView.h"

namespace {

struct MenuRow {
    const char* text;
    /// Gets the row's text.
    void (*open)(const char* title);
};

void openOptions(const char* title) {
    auto& options = screens().openDialog<OptionPopup>();
    options.Setting(Popup::NUM::One, title, "", "閉じる", "", options.handlerFor({}), {});
}

// The position in the table also picks the icon: the third row has index 2 and shows
// menu_icon_2.png. Reordering the rows therefore moves them to other pictures.
constexpr MenuRow kRows[] = {
    {"プロフィール", [](const char*) { screens().openDialog<Profile>().Setting(); }},
    {"オプション", openOptions},
    {"公式コミュニティ", [](const char*) { AdUtils::openOfficialCommunity(); }},
    {"利用規約", [](const char* title) { showWebPage(title, "/kiyaku/"); }},
    {"資金決算法に基づく表示", [](const char* title) { showWebPage(title, "/shikin/"); }},
    {"スタッフロール", [](const char* title) { showWebPage(title, "/staff/"); }},
};

}  // namespace

void MenuList::Setting() {
    loadMenu("Menu.csb");
    auto& list = at<ListView>("list");
    for (int row = 0; row < std::ssize(kRows); ++row) {
        const Node& line = appendStaggeredRow(list, "MenuLine.csb");
        line.at<Text>("head/text").setString(kRows[row].text);
        line.at<Sprite>("head/icon").setTexture(sret("menu_icon_%d.png", row));
        onPress(passThrough(line.at<Button>("head/button")), Se::Button, [this, row] { changeMode(row); });
    }
}

// A row outside the table does nothing.
void MenuList::changeMode(int row) {
    if (row >= 0 && row < std::ssize(kRows)) kRows[row].open(kRows[row].text);
}
