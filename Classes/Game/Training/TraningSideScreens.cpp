/*
 * Opens the screens that branch off from training and brings their outcome back into the step
 * flow. The ability, menu and outing screens report through `resultReceiver`, which starts a step
 * without waiting for a tap. Goods take another way: after a confirmation they become a step
 * through `traningForce`.
 */
#include "Game/Collection/CardList.h"
#include "Game/Collection/GoodsPopup.h"
#include "Game/Collection/TraningGoodsList.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/Training/Traning.h"
#include "Game/Training/TraningLevelup.h"
#include "Game/Training/TraningOut.h"
#include "Game/Training/TraningRules.h"
#include "Game/Training/TraningSkillup.h"
#include "System/MasterData.h"

// The result is stored before the step starts, because `scene` reads the outing from it and
// `traningExec` later applies it. The mode to return to is the one in force when the result
// arrives, not when the screen was opened.
TraningResultCallback Traning::resultReceiver(std::string caption, int stepId) {
    return guarded([this, caption = std::move(caption), stepId](TraningResultData result) {
        m_data = std::move(result);
        m_returnMode = m_param.mode;
        traningForceNonPush(caption, stepId);
    });
}

void Traning::openAbilityUp() {
    auto& screen = screens().openFading<TraningSkillup>("能力UP");
    screen.Setting(m_param.charaId);
    screen.resultCallback = resultReceiver("能力上昇", kStepAbilityUp);
}

void Traning::openMenuLevelUp() {
    auto& screen = screens().openFading<TraningLevelup>("特訓の強化");
    screen.Setting(m_param.charaId);
    screen.resultCallback = resultReceiver("特訓の強化", kStepMenuLevelUp);
}

void Traning::openOutings() {
    auto& screen = screens().openFading<TraningOut>("外出先");
    screen.Setting(m_param.charaId);
    // The cost is charged through its own callback, apart from the result; a cost of 0 or less
    // charges nothing.
    screen.costCallback = guarded([this](int outId) {
        const int cost = convertInteger(masterRow("traning_out", outId), "cost");
        if (cost > 0) growth().costUse(cost);
    });
    screen.resultCallback = resultReceiver("外出", kStepOuting);
}

void Traning::openEventList() {
    screens().openFading<TraningEvent>("イベント").Setting(m_param.charaId);
}

void Traning::openCards() {
    CardList::open(m_param.charaId);
}

void Traning::openGoods() {
    auto& list = screens().openFading<TraningGoodsList>();
    list.Setting();
    list.goodsCallback = guarded([this, &list](const std::string& objectId) { goodsUseConfirm(objectId, list); });
}

// Tapping goods with a price of 0, or of a type other than 0, has no effect.
void Traning::goodsUseConfirm(const std::string& objectId, Node& goodsList) {
    constexpr int kTraningGoods = 0;
    constexpr const char* kTitle = "グッズ使用確認";
    const int goodsId = playerRecords().getGoods(objectId).masterId;
    const Row& goods = masterRow("goods", goodsId);
    if (convertInteger(goods, "price") == 0 || convertInteger(goods, "type") != kTraningGoods) return;

    auto& dialog = screens().openDialog<GoodsPopup>();
    const TouchHandler cancel = dialog.handlerFor({});
    // The cost is signed, and a negative one uses up energy. With 3 energy, a cost of -5 leaves -2
    // and gets the one-button refusal, while -3 leaves 0 and is allowed.
    if (record().getTraningEnergy() + convertInteger(goods, "cost") < 0) {
        return dialog.Setting(goodsId, Popup::NUM::One, kTitle, "使用に行動力がたりません", "キャンセル", "", cancel,
                              {});
    }
    // The list is held weakly, as it may be gone by the time the player confirms. `m_useGoods` is
    // set before the step starts, because `scene` takes the icon from it and `goodsUse` sends it.
    const auto use = guarded([this, objectId, goodsId, list = Weak<Node>(goodsList)] {
        if (list) screens().removeNode(*list);
        m_useGoods = objectId;
        m_data.selectGoodsId = goodsId;
        m_returnMode = m_param.mode;
        traningForce("グッズ使用", kStepGoods);
    });
    dialog.Setting(goodsId, Popup::NUM::Two, kTitle, sret("%sを使用しますか？", convertString(goods, "name")),
                   "キャンセル", "使用する", cancel, dialog.handlerFor({.action = use}));
}

void Traning::eventUICreate(EventNews news, int eventId, Callback onEnd) {
    screens().openDialog<TraningEventStart>().Setting(m_param.charaId, news, eventId, std::move(onEnd));
}
