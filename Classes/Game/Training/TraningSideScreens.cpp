#include "Game/GameManager.h"
#include "Game/Training/Traning.h"
#include "Game/Training/TraningRules.h"
#include "System/MasterData.h"

TraningResultCallback Traning::resultReceiver(std::string caption, int stepId) {
    return guarded([this, caption = std::move(caption), stepId](TraningResultData result) {
        m_data = std::move(result);
        m_returnMode = m_param.mode;
        traningForceNonPush(caption, stepId);
    });
}

void Traning::openAbilityUp() {}

void Traning::openMenuLevelUp() {}

void Traning::openOutings() {}

void Traning::openEventList() {}

void Traning::openCards() {}

void Traning::openGoods() {}

void Traning::eventUICreate(EventNews, int, Callback onEnd) {
    onEnd();
}
