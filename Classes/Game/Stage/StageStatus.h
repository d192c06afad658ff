// The sortie screen of one spot: the player picks a deck and an enemy team, and the battle starts from here.
#pragma once

#include "Game/Collection/DeckStrip.h"
#include "Game/Stage/StageData.h"
#include "Game/Stage/StageProgress.h"
#include "Game/Stage/StageScreen.h"

struct BattleData;
class StageSpotPopup;

class StageStatus : public StageScreen {
public:
    void Setting(const StageData& data);
    /// Hears what a first win has opened. For a new spot or stage this screen then closes.
    void setEndReport(StageReport report) { m_onReport = std::move(report); }
    void update(float seconds) override;

private:
    void showSpot();
    void change();
    void sortieCheck(int enemy);
    void StageSpotPopupStart(int enemy);
    void stageStart(StageSpotPopup& popup);
    void stageStartAfter(StageSpotPopup& popup);
    BattleData fixStageData() const;
    void relayReport(StageOpened kind, int value);

    StageData m_data;
    StageProgress m_progress;
    DeckStrip m_decks;
    StageReport m_onReport;
};
