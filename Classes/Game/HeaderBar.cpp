/*
 * Copies the player's figures into the header and picks the title, either the caller's or the name
 * of the topmost page. A hidden header is left untouched.
 */
#include "Game/HeaderBar.h"

#include "Game/Records/PlayerRecords.h"
#include "System/Screen.h"

namespace {

void showTitle(Node& header, const std::string& title) {
    auto& label = header.at<Text>("page_title/title");
    // The start animation plays only when the title changes, so refreshing with the same one does
    // not restart it.
    if (label.string() == title) return;
    playTimeline(header, "Header.csb", "start");
    label.setString(title);
}

}  // namespace

void headerUpdate(Node& header, const Node& pages, const std::string& title) {
    if (!header.isVisible()) return;

    const UserData& user = playerRecords().getUserData();
    header.at<Text>("coin").setString(to_string_int(user.userCoin));
    header.at<Text>("ticket").setString(to_string_int(user.getPoint()));
    header.at<Text>("level").setString(to_string_int(user.userLevel));
    header.at<Text>("energy").setString(to_string_int(user.userEnergy));
    header.at<Text>("energy_max").setString(to_string_int(playerRecords().getEnergyMax()));

    // A given title leaves the visibility of "page_title" as the last page set it.
    if (!title.empty()) {
        showTitle(header, title);
    } else if (!pages.children().empty()) {
        const Node& page = *pages.children().back();
        // An untitled page hides the title but keeps its text, so returning to the same titled
        // page plays no animation.
        const bool titled = page.tag() != kUntitledPage;
        header.at("page_title").setVisible(titled);
        if (titled) showTitle(header, page.name());
    }
}
