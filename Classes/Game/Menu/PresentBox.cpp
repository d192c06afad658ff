/*
 * Lists up to ten waiting presents and receives them all in one request. change() puts their ids
 * into m_listed and receiveAll() sends exactly those, so the request matches what is on the
 * screen. Once the player closes the notice of success, change() reads the records again and shows
 * what is still waiting.
 */
#include "Game/Menu/PresentBox.h"

#include "Game/Collection/Cells.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "System/Reward.h"
#include "System/TimeUtils.h"
#include "engine/ui/ListView.h"

namespace {

constexpr std::size_t kMostAtOnce = 10;

/// Shows the reward's picture on the line, and returns what it is called there.
std::string showReward(const Node& line, const Reward& reward) {
    const auto showIcon = [&icon = line.at<Sprite>("icon")](const std::string& picture, float scale) {
        icon.setTexture(picture);
        icon.setScale(scale);
    };
    // Only characters and goods have a rarity, so coins and stones leave the "rare" sprite as the
    // layout has it.
    const auto showRarity = [&rare = line.at<Sprite>("rare")](const Row& row) {
        rare.setTexture(rarityPicture(convertInteger(row, "rare")));
        rare.setVisible(true);
    };
    switch (reward.kind) {
        case Reward::Kind::Chara:
            showIcon(sret("chara_%03d.png", reward.value), 0.8f);
            showRarity(masterRow("chara", reward.value));
            return reward.name();
        case Reward::Kind::Goods:
            showIcon(sret("goods_%03d.png", reward.value), 0.8f);
            showRarity(masterRow("goods", reward.value));
            return reward.name();
        case Reward::Kind::Coins: showIcon("ota_ui02_home_coin1.png", 1.5f); return "コイン";
        case Reward::Kind::Stones: showIcon("m_01.png", 0.4f); return "萌石";
    }
    // Reached only by a kind without a case above, whose line then gets an empty name.
    return {};
}

Node& makeLine(const Row& present) {
    Node& line = loadLayout("PresentLine.csb");
    line.setName("line");
    const Reward reward = Reward::fromRow(present);
    const std::string name = showReward(line, reward);
    // The number shows from two up: three of a thing called A read "A x 3", a single one just "A".
    line.at<Text>("name").setString(reward.num > 1 ? sret("%s x %d", name, reward.num) : name);
    line.at<Text>("description").setString(convertString(present, "description"));
    return line;
}

// Adds up the batch by kind. Presents 3, 4 and 7 holding 100 coins, 50 coins and goods 12 give
// "coin" 150, a goods list with 12 and "present_id" 7. The list must not be empty, since its last
// element is read.
RequestJson receiveRequest(const std::vector<int>& presentIds) {
    std::vector<int> charas;
    std::vector<int> goods;
    std::int64_t coins = 0;
    std::int64_t stones = 0;
    for (int id : presentIds) {
        const Reward reward = Reward::fromRow(masterRow("present_box", id));
        switch (reward.kind) {
            case Reward::Kind::Chara: charas.push_back(reward.value); break;
            case Reward::Kind::Goods: goods.push_back(reward.value); break;
            case Reward::Kind::Coins: coins += reward.num; break;
            case Reward::Kind::Stones: stones += reward.num; break;
        }
    }
    RequestJson json;
    // Only the last id is sent, which is the highest because the ids ascend. Another order in the
    // list would name the wrong present here.
    json.addQuoted("free_point", stones).addQuoted("coin", coins).addQuoted("present_id", presentIds.back());
    json.addList(goods, "l").addList(charas, "c");
    // The end times are read on the device's calendar, here and on the server.
    json.add("utc_offset", utcOffset());
    return json;
}

}  // namespace

void PresentBox::Setting(Callback onClose) {
    loadMenu("PresentBox.csb");
    m_onClose = std::move(onClose);
    onRelease(passThrough(at<Button>("close_button")), Se::Button, [this] {
        // The callback is optional, and it runs while the dialog is still open.
        if (m_onClose) m_onClose();
        close();
    });
    onTap(passThrough(at<Button>("all_get_button")), Se::Button, [this] { receiveAll(); });
    change();
}

void PresentBox::change() {
    m_listed = playerRecords().getWaitingPresents();
    // Only a longer list is cut; resizing a shorter one would pad it with ids of 0.
    if (m_listed.size() > kMostAtOnce) m_listed.resize(kMostAtOnce);

    auto& list = at<ListView>("list");
    list.removeAllItems();
    for (int id : m_listed) list.appendWrapped(makeLine(masterRow("present_box", id)));
    at("empty").setVisible(m_listed.empty());
    setAvailable(at<Button>("all_get_button"), !m_listed.empty());
}

void PresentBox::receiveAll() {
    // Keeps an empty list away from receiveRequest().
    if (m_listed.empty()) return;
    sendScript(*this, "insentive_add.js", receiveRequest(m_listed), [this](const Json&) {
        playSe(Se::Success);
        showNotice("受け取り確認", "プレゼントを受け取りました。\n※最大10件ずつ受け取ります。",
                   {"閉じる", guarded([this] { change(); })});
    });
}
