/*
 * Adds to the result screen what belongs to a stage: the parameter gains of the enemy team, and a
 * story to play on leaving. endResult picks the story from the outcome and the cleared flags, and
 * puts off the base class's closing until the story is over. Without a story it closes at once.
 */
#include "Game/Battle/SpotResult.h"

#include "Game/Records/PlayerRecords.h"
#include "Game/Story/StoryStarts.h"
#include "System/MasterData.h"
#include "System/Random.h"

namespace {

constexpr int kNoStory = -1;

/// One of the tips for players below their level, drawn by weight.
int drawTipStory(int userLevel) {
    // The two lists grow together, so the index drawn from the weights also finds the story. For a
    // player at level 10, tips for levels 5 and 10 are passed over and one for level 15 stays in.
    std::vector<int> stories;
    std::vector<float> weights;
    for (const auto& [id, tip] : masterTable("tips")) {
        if (convertInteger(tip, "user_level") <= userLevel) continue;
        stories.push_back(convertInteger(tip, "story_id"));
        weights.push_back(convertFloat(tip, "percent"));
    }
    return stories.empty() ? kNoStory : stories[Random::getRandomCheatNum(weights)];
}

int storyAfter(const char* table, int id) {
    return convertInteger(masterRow(table, id), "story_after");
}

}  // namespace

void spotResult::Setting(const UserData& user, const std::string& info, int exp, int coin,
                         const std::vector<int>& goodsIds, const std::vector<int>& charaIds, bool win) {
    // The base class leaves the parameter targets alone, so they are filled in here from the stage
    // given to setStage.
    Result::Setting(user, info, exp, coin, goodsIds, charaIds, win);
    setParamTargets(paramsOf(masterRow("spot_enemy", m_stage.spotEnemy)));
}

// A spot's story comes before a stage's. When neither flag is set, as after a repeated win, there
// is none.
int spotResult::followUpStory() const {
    const int spotStory = m_spotCleared ? storyAfter("spot", m_stage.spot) : kNoStory;
    if (spotStory != kNoStory) return spotStory;
    return m_stageCleared ? storyAfter("stage", m_stage.stage) : kNoStory;
}

void spotResult::endResult() {
    const int story = m_win ? followUpStory() : drawTipStory(playerRecords().getUserData().userLevel);
    // The base version is named outright: a plain call to endResult would come back here and
    // choose a story again.
    const auto finish = guarded([this](int) { Result::endResult(); });
    if (story == kNoStory) {
        Result::endResult();
    } else if (m_win) {
        storyStart(story, finish, false);
    } else {
        storyStartForce(story, finish, true, true);
    }
}
