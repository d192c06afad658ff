/*
 * Keeps copies of the player's friend lists and builds the whole screen from them. Each update
 * compares the copies with the records and runs Setting again when one differs. The search hits
 * belong to this screen alone, so the code that changes them calls Setting itself. A line's
 * buttons lead either to a confirmation that sends a server script or, for a friend, through the
 * status popup to friendBattleDecide, which prepares the record and opens a room for the two
 * players.
 */
#include "Game/Versus/PvpFriend.h"

#include <algorithm>
#include <array>

#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/Versus/FriendRequests.h"
#include "Game/Versus/Opponents.h"
#include "Game/Versus/Ranks.h"
#include "System/MasterData.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"

namespace {

using Tab = PvpFriend::Tab;

constexpr std::array kTabs{Tab::Friends, Tab::Requests, Tab::Search, Tab::Blocked};
constexpr int kSearchHits = 10;
constexpr int kSearchHostValue = 0;
constexpr int kLongestName = 10;
constexpr Size kSearchBoxSize{458, 52};
constexpr Color kSearchTextColor{102, 102, 102};

// The enumerator's value is the index, so the names must keep the order of Tab: Tab::Search is 2
// and gives "search". A new tab needs a name here, an entry in kTabs, and a panel and button of
// that name in the layout.
const char* nameOf(Tab tab) {
    constexpr std::array kNames{"friend", "agree", "search", "block"};
    return kNames[static_cast<int>(tab)];
}

std::string panelOf(Tab tab) {
    return sret("main/%s", nameOf(tab));
}

std::string buttonOf(Tab tab) {
    return sret("main/tab/%s_button", nameOf(tab));
}

}  // namespace

// The lists are copied before anything is built, which also makes the comparison in update hold
// again; a list left out here would cause a rebuild on every frame. The base then loads the
// layout, so each lookup with at() has to come after it.
void PvpFriend::Setting() {
    m_friendList = playerRecords().getFriendList();
    m_agreeList = playerRecords().getFriendAgreeList();
    m_blockList = playerRecords().getFriendBlockList();
    m_waitList = playerRecords().getFriendAgreeWaitList();
    PvpRank::Setting();
    onTap(passThrough(at<Button>("main/update_button")), Se::Button, refreshFriends);
    addSearchBox();

    // The popup's button keeps its own copy of the player, because a rebuild can replace
    // m_friendList while the popup is still open.
    const auto challenge = [this](const UserFriendData& player) {
        openBattleStatus(player.name, player.comment, [this, player] { friendBattleDecide(player); });
    };
    fillTab(Tab::Friends, m_friendList, scriptButton("ブロック", "user_friend_block.js"), {"対戦する", challenge});
    fillTab(Tab::Requests, m_agreeList, scriptButton("申請削除", "user_friend_delete.js"),
            scriptButton("フレンド承認", "user_friend_ok.js"));
    fillTab(Tab::Search, m_searchList, {},
            {"フレンド申請", [this](const UserFriendData& player) { requestFriendship(player); }});
    fillTab(Tab::Blocked, m_blockList, scriptButton("フレンド削除", "user_friend_delete.js"),
            scriptButton("ブロック解除", "user_friend_block_off.js"));

    for (const Tab tab : kTabs) onTap(at<Button>(buttonOf(tab)), Se::Button, [this, tab] { changeMode(tab); });
    // The rebuilt layout knows nothing of the tab that was open, so the remembered one is selected
    // again.
    changeMode(m_tabMode);
}

void PvpFriend::update(float seconds) {
    PvpRank::update(seconds);
    // No tab shows m_waitList, but a change in it rebuilds the screen like the others.
    const bool current =
        m_friendList == playerRecords().getFriendList() && m_agreeList == playerRecords().getFriendAgreeList() &&
        m_blockList == playerRecords().getFriendBlockList() && m_waitList == playerRecords().getFriendAgreeWaitList();
    if (!current) Setting();
}

void PvpFriend::changeMode(Tab shown) {
    m_tabMode = shown;
    for (const Tab tab : kTabs) {
        at(panelOf(tab)).setVisible(tab == shown);
        at(buttonOf(tab)).setColor(tab == shown ? engine::kWhite : engine::kGray);
    }
}

PvpFriend::LineButton PvpFriend::scriptButton(const std::string& label, const std::string& script) {
    return {label, [label, script](const UserFriendData& player) { confirmFriendScript(player, label, script); }};
}

void PvpFriend::fillTab(Tab tab, const Players& players, const LineButton& left, const LineButton& right) {
    Node& panel = at(panelOf(tab));
    panel.at("empty").setVisible(players.empty());
    for (const UserFriendData& player : players) {
        Node& line = loadLayout("AgreeLine.csb");
        line.setName("line");
        line.at<Text>("name").setString(player.name);
        line.at<Text>("comment").setString(player.comment);
        line.at<Text>("rank").setString(rankName(player.rank));
        // The tap handler owns copies of the action and the player, since it outlives both this
        // loop and the list that is being walked. Only wire itself captures by reference, and it
        // is not used beyond this pass.
        const auto wire = [&](Button& button, const LineButton& role) {
            passThrough(button).setVisible(!role.label.empty());
            button.at<Text>("text").setString(role.label);
            onTap(button, Se::Button, [action = role.action, player] { action(player); });
        };
        wire(line.at<Button>("button_0"), left);
        wire(line.at<Button>("button_1"), right);
        panel.at<ListView>("list").appendWrapped(line);
    }
}

void PvpFriend::addSearchBox() {
    auto& box = at("main/search/search").add(create<EditBox>(kSearchBoxSize, "pvp/search_window.png"), "input");
    box.setAnchor({0, 0});
    box.setPlaceholder("検索する名前を入力", kSearchTextColor);
    box.setTextColor(kSearchTextColor);
    box.setMaxLength(kLongestName);
    box.onChange([this](const std::string& text) { m_searchName = text; });
    box.onFocusChange([cover = Ref<Node>(at("main/search/notouch"))](bool editing) { cover->setVisible(editing); });
    onTap(at<Button>("main/search/search_button"), Se::Button, [this] { search(); });
}

void PvpFriend::search() {
    sendScript(
        *this, "user_friend_search.js", RequestJson().add("name", m_searchName).addQuoted("limit", kSearchHits),
        [this](const Json& answer) { dataSync(answer); }, {}, kSearchHostValue);
}

void PvpFriend::dataSync(const Json& answer) {
    const Json hits = answer["usersearch"];
    for (const Json& hit : hits.elements()) {
        const UserFriendData player{hit["objectId"].asString(), hit["userFreeName"].asString(),
                                    hit["userComment"].asString(), hit["userRank"].asInt()};
        // Players who already stand in one of the other three tabs are not offered as hits.
        const auto lists = [&](const Players& players) { return std::ranges::count(players, player) > 0; };
        if (!lists(m_friendList) && !lists(m_agreeList) && !lists(m_blockList)) m_searchList.push_back(player);
    }
    // Computer opponents are not in the server's answer, so they are added from the master table.
    // Their name must equal the searched one exactly, and an answer without a list of hits adds
    // none.
    for (const auto& [id, row] : masterTable("player_enemy")) {
        if (hits.isArray() && convertString(row, "name") == m_searchName) m_searchList.push_back(computerOpponent(id));
    }
    // update does not watch m_searchList, so without this call the new hits would stay unseen
    // until one of the other lists changed.
    Setting();
}

void PvpFriend::requestFriendship(const UserFriendData& player) {
    // The hit is looked up again when the callback runs, as the list may have changed since the
    // tap. It may be gone by then, and erasing at end() would be undefined.
    const auto dropHit = [this, player] {
        const auto hit = std::ranges::find(m_searchList, player);
        if (hit != m_searchList.end()) m_searchList.erase(hit);
        Setting();
    };
    confirmFriendRequest(player, guarded(dropHit));
}

void PvpFriend::friendBattleDecide(const UserFriendData& player) {
    if (!checkDeck()) return;
    // The record must be ready and the exchange awaited before teams can arrive, because netUpdate
    // throws away any team that comes while no exchange is running. Later receiveNetData accepts
    // only the friend that this room is meant for.
    battleDataInit();
    network().connectFriendRoom(PvpMode::Friend, playerRecords().getUserData().objectId, player.objectId);
}
