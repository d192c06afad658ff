/*
 * Sets up a battle and leads it to the opening deal. Setting takes over the record, loads the
 * layout and queues the SetUp mode. Once placeMembers has filled the formations, gameDataCreate
 * prepares each side's scripts, random numbers and element, and gameStart plays the entrance as a
 * chain of steps. The actors live in the layout's place nodes, and m_chara_node lists them by side
 * for the rest of the battle.
 */
#include "Game/Battle/Battle.h"

#include <algorithm>

#include "Game/Actors/Chara.h"
#include "Game/AnimeSpeed.h"
#include "Game/Battle/BattlePopup.h"
#include "Game/Battle/Enemy.h"
#include "Game/DebugSwitches.h"
#include "Game/RunningGame.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/UserDefaultCache.h"

namespace {

constexpr int kBattleTag = 65535;
constexpr float kMusicVolume = 0.6f;
constexpr float kRingTurnSeconds = 50;

}  // namespace

Battle::Battle() {
    s_current = this;
}

Battle::~Battle() {
    // A newer battle may have registered itself before this one is destroyed, and its entry must
    // survive.
    if (s_current == this) s_current = nullptr;
    // When the whole game is being taken down, speed and sounds are left to that teardown.
    if (!isGameRunning()) return;
    setAnimeSpeed(false);
    AudioManager::getInstance()->resetSimpleSeAll();
}

void Battle::Setting(const BattleData& record) {
    // Only the BattleData part is overwritten, so members of Battle set beforehand, such as
    // m_cond_text, keep their values.
    BattleData::operator=(record);
    loadMenu("Battle.csb");
    setTag(kBattleTag);

    // The setting only switches double speed on; the destructor switches it off again.
    if (localStore().getBoolForKey(kDoubleSpeedKey)) setAnimeSpeed(true);
    if (debugSwitches().getStageForceClear()) at("tap_result").setVisible(true);
    setMaskFlash(at("center/mask_data"), 0.7f);
    at<engine::Label>("cond/cond").setString(m_cond_text);
    wireControls();
    cardButtonSetting();
    animeInit();
    m_front_pos.fill(at("pos_front").position());

    nextStep(BattleMode::SetUp);
    // Runs one frame's work at once, with no time passing.
    update(0);
}

int Battle::getCharaPosType(int side) const {
    // Counts the filled places: with one empty place the result is kMembers - 1, which selects the
    // layout group of that name.
    return kMembers - static_cast<int>(std::ranges::count(m_chara_id[side], kNone));
}

Vec2 Battle::getCharaPosition(int side, int member) const {
    return at(sret("chara/p%d/type_%d/pos_%d", side, getCharaPosType(side), member)).position();
}

void Battle::placeMembers(Foes foes) {
    for (int member = 0; member < kMembers; ++member) {
        for (int side : kSides) {
            const int id = m_chara_id[side][member];
            if (id == kNone) continue;
            Node& place = at(sret("chara/p%d/type_%d/pos_%d", side, getCharaPosType(side), member));
            const std::string name = sret("player_%d", member);
            // A second call skips members already placed, so neither the layout nor m_chara_node
            // gets them twice.
            if (place.find(name)) continue;

            // The player's ids are always characters. An opponent's id is one too under
            // Foes::Charas; under Foes::Enemies the row of "enemy" names the character, and kNone
            // there leads to a plain Enemy, as it does for the remaining case.
            const int charaId = side == kPlayer || foes == Foes::Charas ? id
                                : foes == Foes::Enemies ? convertInteger(masterRow("enemy", id), "chara")
                                                        : kNone;
            Ref<GameObject> actor;
            if (charaId == kNone) {
                actor = place.add(create<Enemy>(), name);
                actor->Setting(id, false, member);
            } else {
                // The actor is added before Setting, which reads the parent's position and tag.
                // Opponents are flipped to face left.
                actor = place.add(create<Chara>(), name);
                actor->Setting(charaId, side == kOpponent, member);
            }
            m_chara_node[side].push_back(actor);
        }
    }
}

// A team may have gaps, so a member's number is not its place in the list.
GameObject* Battle::actorOf(int side, const CardData& card) const {
    for (const auto& actor : m_chara_node[side]) {
        if (actor->getIndex() == card.member) return actor.get();
    }
    // Callers have to expect null, since an empty place has no actor.
    return nullptr;
}

void Battle::setField(int imageId) {
    at<Sprite>("bg_0").setTexture(sret("spot_%03d.png", imageId));

    auto& shadow = at<Sprite>("bg_shadow");
    const std::string picture = sret("spot_%03d_shadow.png", imageId);
    // Visibility is set both ways, so a spot without a shadow hides the node and a later spot with
    // one brings it back.
    shadow.setVisible(engine::Picture::exists(picture));
    if (shadow.isVisible()) shadow.setTexture(picture);
}

void Battle::selectBgm() {
    playBattleMusic(sret("battle_%d.mp3", m_ota_type[kOpponent]));
}

void Battle::playBattleMusic(const std::string& file) {
    AudioManager::getInstance()->playBackgroundMusic(file, kLoopForever, kMusicVolume);
}

void Battle::gameDataCreate() {
    gameLog("Battle::gameDataCreate");
    for (int side : kSides) {
        scriptInit(side);
        m_disp_hp[side] = m_hp_now[side];
        // Each side draws from its own generator, so one side's draws do not shift the other's
        // sequence, and equal seeds repeat the same draws.
        m_random[side].init(m_seed[side]);
        // The leader's element. A leader without a row of "chara" reads as 0.
        m_powerup[side] = convertInteger(masterRow("chara", m_chara_id[side][0]), "kind");
        at(sret("chara/p%d/type_%d", side, getCharaPosType(side))).setVisible(true);
    }
    gameStart();
}

void Battle::gameStart() {
    at("bg_1/up_bg").setVisible(true);
    at("bg_1/down_bg").setVisible(true);

    // A step must pass `next` on to whatever ends it; otherwise the chain would stop there.
    const Step enter = [this](Callback next) { playMenu("start", Loop::No, std::move(next)); };
    const Step getReady = [this](Callback next) {
        for (const auto& team : m_chara_node) {
            // Characters have been running on the spot since their Setting; this puts them into
            // their idle loop.
            for (const auto& actor : team) actor->reset();
        }
        menu().stopAllActions();
        playMenu("ready", Loop::No, std::move(next));
    };
    // Each step waits for the one before it: the stock slides in, the player's cards are created,
    // then the opponent's, and only then does the mode change.
    runSteps({enter, getReady, now([this] { loopAnimeStart(); }), step(&Battle::stockCardIn),
              step(&Battle::stockCardCreate, kPlayer), step(&Battle::stockCardCreate, kOpponent)},
             BattleMode::DealOpponent);
}

void Battle::loopAnimeStart() {
    // One turn in 50 seconds is 7.2 degrees a second, and the two rings turn in opposite
    // directions.
    at("bg_1/sub_1").run(act::forever({act::rotateBy(kRingTurnSeconds, 360)}));
    at("bg_1/sub_0").run(act::forever({act::rotateBy(kRingTurnSeconds, -360)}));
}
