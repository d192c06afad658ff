// The lobby of friend battles, with a tab each for friends, received requests, the search and blocked players.
// It rebuilds itself whenever the server has changed one of those lists.
#pragma once

#include <vector>

#include "Game/Versus/PvpRank.h"

class PvpFriend : public PvpRank {
public:
    enum class Tab { Friends, Requests, Search, Blocked };

    void Setting() override;
    std::string getMenuName() const override { return "フレンドバトル"; }
    void update(float seconds) override;
    void changeMode(Tab tab);

protected:
    std::string getCsbName() const override { return "PvpFriend.csb"; }
    PvpMode getPvpMode() const override { return PvpMode::Friend; }

private:
    using Players = std::vector<UserFriendData>;

    /// A button of every line of a tab. One without a label stays hidden.
    struct LineButton {
        std::string label;
        std::function<void(const UserFriendData&)> action;
    };

    /// The button that asks for confirmation and then sends `script`.
    static LineButton scriptButton(const std::string& label, const std::string& script);
    void fillTab(Tab tab, const Players& players, const LineButton& left, const LineButton& right);
    void addSearchBox();
    void search();
    /// Adds the hits of a search to the list.
    void dataSync(const Json& answer);
    void requestFriendship(const UserFriendData& player);
    void friendBattleDecide(const UserFriendData& player);

    Tab m_tabMode = Tab::Friends;
    Players m_friendList;
    Players m_agreeList;
    Players m_blockList;
    Players m_searchList;
    Players m_waitList;
    std::string m_searchName;
};
