// A card battle between two teams, from the deal to the outcome. The stage, outing, tutorial and networked battles
// derive from it.
//
// Every step that changes the battle is a command in a queue, and Ready() holds the queue until everything on screen
// is at rest. So the speed of the animations never changes what happens, and two devices that start from the same
// record and hear the same decisions stay in step. Each group below names the source file that holds it.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleRules.h"
#include "Game/Battle/Teams.h"
#include "System/NetRandom.h"
#include "System/Screen.h"

namespace engine {
class Shader;
}

class Capsule;
class Card;
class GameObject;
class RequestJson;

using BattleCmd = Callback;

class Battle : public Screen, public BattleData {
public:
    /// Hand slots that a side can pay for, in order.
    using Slots = std::vector<int>;

    // Set-up: Battle.cpp

    Battle();
    ~Battle() override;

    /// The battle that card scripts act on, or null.
    static Battle* current() { return s_current; }

    /// Call it once the battle is in the scene and m_cond_text is set.
    void Setting(const BattleData& record);
    const std::string& getCondText() const { return m_cond_text; }

    /// Whether the opponent is a team of enemies, whose cards show no owner.
    virtual bool isEnemy() const { return false; }
    /// Whether the computer is playing for the player, and whether the menu offers that.
    virtual bool isAutoBattle() const { return false; }
    virtual bool isAutoBattleUI() const { return false; }
    /// Picks the side's formation: the number of its members.
    virtual int getCharaPosType(int side) const;
    Vec2 getCharaPosition(int side, int member) const;

    // The queue and the modes: BattleFlow.cpp

    void push(BattleCmd command) { m_cmd_next.push_back(std::move(command)); }
    /// Queues a change of mode.
    void nextStep(BattleMode mode);
    /// Queues a wait until every actor, card, capsule and particle is at rest.
    void Ready();
    void CmdStop() { m_cmd_stop = true; }
    void CmdStart() { m_cmd_stop = false; }

    BattleMode getState() const { return m_mode; }
    /// Whether the side is choosing a card. While the player is, card scripts only preview.
    virtual bool isHandState(int side) const;
    /// From the win or the loss onwards.
    bool isOver() const { return m_mode >= BattleMode::Win && m_mode <= BattleMode::Result; }

    /// The player ends the turn.
    void turnend();
    /// The player surrenders.
    virtual void battleForceEnd();
    /// The player has tapped the outcome away.
    virtual void Result(bool win);

    // Stock and hand: BattleCards.cpp

    /// Use and discard the side's selected card.
    virtual void cardDecide(int side);
    virtual void cardDeleteDecide(int side);
    /// The player selects a card, and sees what it would touch.
    virtual void setHandCard(int slot);

    void shuffle(int side, std::vector<CardData>& cards);
    /// Queues a shuffle of the stock.
    void shuffle(int side);
    /// Takes the next card out of the stock; an empty one if there is none.
    CardData nextCardStockCardKind(int side);
    /// Moves the first such card to `depth` places below the top of the stock.
    void selectCard(int side, int cardId, int depth);
    /// Shuffles the chosen hand cards back into the stock and fills the hand again.
    void reCard(int side, const std::array<bool, kHandSlots>& chosen);
    /// Queues the card's return to the top of the stock.
    void stockCard(int side, int slot);
    void deleteCard(int side, int slot);

    /// Whether the slot holds a card that the side can pay for.
    bool cardUseCheck(int side, int slot) const;
    Slots usableSlots(int side) const;
    /// True when the side can pay for none of its cards.
    bool handCheck(int side) const { return usableSlots(side).empty(); }
    bool isEmptyCard(int side) const;
    bool isAllEmptyCard(int side) const { return m_stock[side].empty() && isEmptyCard(side); }
    /// For an empty slot these give -1, 0 and 0.
    int getCardType(int side, int slot) const;
    int getCardCost(int side, int slot) const;
    int getCard(int side, int slot) const { return m_hand[side][slot].empty() ? 0 : 1; }

    // Capsules: BattleCapsules.cpp

    OtaData getCapsuleNumber(int side, int slot) const { return m_ota[side][slot]; }
    /// A new capsule, about as large as the side's soul energy.
    virtual OtaData nextBattleOtaPoint(int side);
    /// The n-th capsule from that end, counted from 1; -1 if there are fewer.
    int leftSelect(int side, int n) const;
    int rightSelect(int side, int n) const;
    /// Marks that many of the side's capsules as targets.
    void randomSelect(int side, int count);
    /// Whether one of the side's slots is empty.
    bool isReverseShot(int side) const;
    static bool isTypeSpecial(int type, int kind);

    /// A card marks the capsules that it takes, on either side, and then takes them all at once.
    void selectCapsuleNumber(int side, int slot);
    void unselectCapsuleNumber(int side, int slot) { m_hit[side][slot] = false; }
    bool getSelectCapsuleNumber(int side, int slot) const { return m_hit[side][slot]; }
    void getSelectCapsule(int side, bool attacking);

    /// These five are queued.
    void changeCapsuleNumber(int side, int slot, int value);
    void changeCapsuleType(int side, int slot, int type);
    void deleteCapsule(int side, int slot);
    void deleteJumpCapsule(int side, int slot, int toSide, int toSlot);
    void exchangeCapsule(int sideA, int slotA, int sideB, int slotB);

    void setBuffCapNoSelect(int side, int slot, int turns) { lockCapsule(side, slot, &OtaData::noSelect, turns); }
    void setBuffCapNoUp(int side, int slot, int turns) { lockCapsule(side, slot, &OtaData::noUp, turns); }
    void setBuffCapNoChange(int side, int slot, int turns) { lockCapsule(side, slot, &OtaData::noChange, turns); }

    // Action points, HP, buffs and damage: BattleStats.cpp

    int getCost(int side) const { return m_cost[side]; }
    int getCostMax(int side) const { return m_buff[side].costMax.applyTo(m_cost_max_base[side]); }
    int getEne(int side) const { return m_ene[side]; }
    int getHp(int side) const { return m_hp_now[side]; }
    int getHpMax(int side) const { return m_hp_max[side]; }
    int getDamage(int side) const { return m_damage[side]; }
    /// The capsule type that counts extra for the side.
    int getPowerup(int side) const { return m_powerup[side]; }
    /// The attack of the side's member in the place of the running card's owner.
    int getAtkMax(int side) const;

    void setEne(int side, int energy) { m_ene[side] = energy; }
    void setDamage(int side, int damage) { m_damage[side] = damage; }
    void changePowerup(int side, int type);
    void setBuffReflect(int side) { m_buff[side].reflect = true; }

    /// These six are queued. setTurn adds to the turn counter.
    void setCost(int side, int cost);
    void setCostMax(int side, int base);
    void setHp(int side, int hp);
    void setBuffCostMax(int side, Buff::Kind kind, float value);
    void setBuffDamage(int side, Buff::Kind kind, float value);
    void setTurn(int turns);

    /// Takes the marked capsules and strikes with them; each hit of the member's motion deals its share.
    void attack(int side, int tag, float rate);
    void attackCheck(const std::string& hitName, int side);
    /// Deals one of the side's hits to the other side.
    void fixDamage(int side, Vec2 position, float delay, int amount);

    /// Every draw that two devices must agree on.
    int getRandomKind(int side, int min, int max, SharedDraw purpose, const char* sourceFile = __builtin_FILE());
    /// Adds the player's team to the report of a battle.
    RequestJson battleDataSaveDB(RequestJson report) const;

    // Card scripts: BattleScripts.cpp and BattleScriptFunctions.cpp

    static void register_func();
    void useScript(int side, const CardData& card);
    /// Pays for the running card and moves on, once.
    void endScript(int side);
    void resetTarget(int side);
    void setBeforeSelect(int side, int slot);
    void setBeforeUnSelect(int side, int slot) { m_before[side][slot] = false; }
    void setRandomUse(int side) { m_random_use[side] = true; }

    // The computer player: BattleAi.cpp

    /// Decides a card for the side, or ends its hand phase. Outside that phase it does nothing.
    void turn_ai(int side, AiType type);
    /// Each gives a slot, or -1 when it likes none.
    int ai_speed(const Slots& usable, int side) const;
    int ai_create(const Slots& usable, int side) const;
    int ai_trick(const Slots& usable, int side) const;
    /// The first of the kinds that a usable card has.
    SkillKind choiceAiFindType(int side, const std::vector<SkillKind>& kinds, const Slots& usable) const;
    SkillKind choiceAiType(int side, SkillKind kind, const Slots& usable) const;

    // Floating texts: BattleEffects.cpp

    /// Positions are the layout's. Returns the number's text.
    BitmapText& numberAnime(Vec2 position, const std::string& text, TextStyle style, int order);
    void textCapAnime(const std::string& name, const std::string& text, Vec2 position, TextStyle style, float delay);
    void textAnime(const std::string& name, const std::string& text, Vec2 position, TextStyle style, float delay);
    virtual void callbackCTime(engine::Shader& shader, const std::string& uniform);

    // The frame: BattleHud.cpp

    void update(float seconds) override;

protected:
    /// How the opponent's members appear.
    enum class Foes {
        Charas,
        /// Rows of "enemy": a character if the row names one, else its picture.
        Enemies,
        EnemyPictures,
    };

    /// The frames of an effect mark. One with no loops plays once; any other blinks on its first frame.
    struct FrameAnimation {
        std::vector<std::string> frames;
        int loops = 1;
    };

    // Battle.cpp

    /// A variant queues placeMembers and then this.
    virtual void gameDataCreate();
    virtual void gameDataSyncCreate() {}
    void placeMembers(Foes foes);
    /// Shows the picture of a spot behind the field.
    void setField(int imageId);
    virtual void selectBgm();
    void playBattleMusic(const std::string& file);
    void gameStart();
    void loopAnimeStart();

    // BattleFlow.cpp

    virtual void changeMode(BattleMode mode);
    virtual void turnInit();
    /// Fires the side's delayed effects that are due, from that index on, and then goes on to its capsules.
    void turnCheck(int side, int index);
    /// Whether using a card ends the side's turn.
    virtual bool isEndCard(int /*side*/) const { return false; }
    /// Queues the start of whatever follows the side's turn.
    void passTurn(int side);
    /// These three queue the win or the loss, and say whether they did.
    virtual bool resultCheck();
    virtual bool resultClearCheck(ClearType type, int turns);
    bool endCheck();
    /// Opens the result screen, and sets m_remove_request.
    virtual void ResultMain() = 0;

    /// The player has decided a card, discarded one, or ended the turn.
    virtual void cardDecideAfter() {}
    virtual void cardDeleteDecideAfter() {}
    virtual void turnendAfter() {}

    // BattleCards.cpp

    virtual void stockCardDataCreate(int side);
    /// Every card that the side's members bring, in order.
    std::vector<CardData> teamCards(int side) const;
    /// Fills the empty hand slots from `slot` on.
    void stageCardDraw(int side, int slot, Callback onEnd);
    virtual void handInit(int side);
    void cardInit(int side);
    void cardMove(int side, Callback onEnd);
    virtual void handcardUse(int side);
    virtual void turncardUse(int side, CardData card);
    /// Made on first use.
    Card& cardNode(int side, int slot);

    // BattleCapsules.cpp

    /// Fills the empty capsule slots from `slot` on.
    void stageCapsuleCardDraw(int side, int slot, Callback onEnd);
    void capsuleInit(int side);
    void capsuleMove(int side, Callback onEnd);
    Capsule& capsuleNode(int side, int slot);

    // BattleInput.cpp

    virtual void cardButtonSetting();
    Widget& handButton(int slot) const;
    /// What a hand button does. True when the touch has opened the enlarged card.
    bool touchHandCard(int slot, Widget& button, const Touch& touch);
    /// The selected card follows the finger; far enough up it is used, far enough down discarded.
    virtual void checkPushFlick(int slot, Widget& button, const Touch& touch);
    virtual void flickToUse(int slot);
    virtual void flickToDiscard(int slot);
    /// What the player is told who has too few points to discard.
    virtual std::string discardRefusal() const { return "カードを破棄するには \n行動力が20必要です。"; }
    void startCardPopup(const CardData& card);
    void closeCardPopup();
    /// Clear and show the marks of the previewed card.
    void choiceInit();
    void choiceCard();

    // BattleEffects.cpp

    void stockCardIn(Callback onEnd);
    void stockCardOut(Callback onEnd);
    void stockCardCreate(int side, Callback onEnd);
    void stockCardCreateAnime(int side, Callback onEnd);
    void turnEndIn(Callback onEnd);
    void turnEndOut(Callback onEnd);
    /// Lets the end-turn button pulse when the side is running out of moves.
    void turnEndCheck(int side);
    void darkBG();
    /// Sparks fly at `position`, and the side's team flinches.
    void showHit(int side, Vec2 position);
    void setLayerFrontPosition(int side);
    void helpText(const std::string& text, Vec2 position);
    void helpOpen();
    void helpCancel();

    void animeInit();
    void animeAddInit(const std::string& name, int side, int frames);
    void animeStart(const FrameAnimation& animation, int side, const std::string& name, Vec2 position, Callback onEnd,
                    bool additive);
    void animeStop(const std::string& name, int side);
    bool isAnimeStart(int side, const std::string& name) const;
    void effectCheck();

    void shotParticle(int side, Vec2 from, Vec2 to, int count);
    void centerParticle(Vec2 position, Callback onEnd);
    void resetParticle() {}

    // BattleScripts.cpp

    void scriptInit(int side);
    void scriptFinish(int side);

    std::string m_cond_text = kDefaultWinCondition;
    BattleMode m_mode_before = BattleMode::None;
    BattleMode m_mode = BattleMode::None;
    bool m_win = false;
    /// The player has surrendered.
    bool m_force_end = false;
    bool m_remove_request = false;
    /// Whether the outcome can be tapped away yet.
    bool m_tap_result_ok = true;
    /// The player has ended this turn.
    bool m_turn_end_lock = false;

    /// The batch being run, and the commands pushed meanwhile.
    std::deque<BattleCmd> m_cmd_now;
    std::deque<BattleCmd> m_cmd_next;
    bool m_cmd_stop = false;

    /// Action points, the base of their maximum, and the soul energy that sizes new capsules.
    PerSide<int> m_cost_max_base{100, 100};
    PerSide<int> m_cost = m_cost_max_base;
    PerSide<int> m_ene{10, 10};
    PerSide<int> m_powerup{};
    PerSide<SideBuffs> m_buff;
    PerSide<NetRandom> m_random;

    /// The hand slot chosen for use or discard.
    PerSide<int> m_select{kNone, kNone};
    PerSide<bool> m_decided{};
    /// The side may still skip this turn to rebuild its stock.
    PerSide<bool> m_skip_ok{true, true};

    /// The card being used or previewed, and what its scripts have built up so far.
    CardData m_use_card;
    int m_script_side = kPlayer;
    PerSide<Target> m_target;
    PerSide<CapsuleFlags> m_hit{};
    PerSide<int> m_damage{};
    /// The delayed effect being fired.
    int m_stack_index = 0;

    /// What the previewed card would touch, and on which side it would choose at random.
    PerSide<CapsuleFlags> m_before{};
    PerSide<bool> m_random_use{};

    PerSide<std::vector<Ref<GameObject>>> m_chara_node;
    PerSide<std::array<Ref<Capsule>, kCapsules>> m_capsule_node;
    PerSide<std::array<Ref<Card>, kHandSlots>> m_card_node;
    /// Where a member jumps to when it plays a card.
    PerSide<Vec2> m_front_pos;

private:
    friend class BattleScriptFunctions;

    /// Whether the keys of a card's motion deal damage.
    enum class Hits { Ignore, Count };

    static constexpr float kCloseUpSeconds = 0.35f;
    static constexpr const char* kBarrierMark = "reflect";

    /// Something that takes time, and then calls what it is given. The order of play is written as lists of these.
    using Step = std::function<void(Callback onEnd)>;
    template <class Operation, class... Arguments>
    Step step(Operation operation, Arguments... arguments) {
        return std::bind_front(operation, this, arguments...);
    }
    static Step now(Callback action);
    static Step inOrder(std::vector<Step> steps);
    static void runSteps(std::vector<Step> steps, Callback onEnd);
    void runSteps(std::vector<Step> steps, BattleMode then);

    void mainCmd();
    void readyCheck();
    bool isAtRest() const;
    void enterMode();
    Step dealHand(int side);
    Step dealOpening(int side);
    Step refillCapsules(int side);
    void beginTurn(int side);
    void prepareHand(int side);
    void turnSkipCheck(int side);
    void beginHand(int side);
    void beginNextTurn();
    void showOutcome(const std::string& outcome);
    /// The side's own one of two modes, given the first mover's.
    BattleMode modeOf(int side, BattleMode firstMovers) const;
    bool isBanner() const { return m_mode == BattleMode::FirstBanner || m_mode == BattleMode::SecondBanner; }
    bool isPreview() const { return isHandState(kPlayer); }

    GameObject* actorOf(int side, const CardData& card) const;
    void redressCapsule(int side, int slot);
    void lockCapsule(int side, int slot, int OtaData::*counter, int turns);
    void flyCapsule(int owner, int slot, int side, bool boosted, int order);

    int chooseCard(int side, AiType type);
    int preferredSlot(int side, const std::vector<SkillKind>& kinds, const Slots& usable) const;
    int firstSlotOf(int side, SkillKind kind, const Slots& usable) const;

    void delayCard(int side, const CardData& card);
    void presentCard(int side, const CardData& card);
    void stepForward(int side, const CardData& card);
    void playCardMotion(int side, const CardData& card, Hits hits);
    bool arrangeLayers(const std::string& key, GameObject& actor, int side, Hits hits);
    void runCardScripts(int side, int cardId);
    /// Returns how many of the card's parameters the script took.
    int runCardScript(const std::string& role, int pair, int side, int cardId, int firstParam);

    void wireControls();
    void touchField(const Touch& touch);
    void tapResult();
    bool canChooseCard() const;
    Callback flickAnswer(int slot, Callback action = {});

    void hideEmptyStock(int side);
    Node& floatText(const std::string& layout, const std::string& animation, Vec2 position, float delay);
    /// Where the node stands, for a floating text.
    Vec2 placeOf(const Node& node) const;
    Vec2 costPlace(int side) const;
    /// Unless `overlapping`, only a screen that stands still is shaken.
    static void shakeScreen(float seconds, float strength, bool overlapping = false);

    void updateMarks();
    void updateStatus(int side);
    void updateCosts(int side);
    void updateTints(int side);
    void updateControls();

    static inline Battle* s_current = nullptr;
    static inline float s_glowTime = 0;

    /// From a card's start to its endScript, and how many functions the running script has called.
    bool m_card_running = false;
    int m_script_calls = 0;

    bool m_flick_popup = false;
    bool m_result_tapped = false;
    bool m_turn_end_open = false;
    FrameAnimation m_effect_anime;
    PerSide<int> m_disp_hp{};
    PerSide<int> m_disp_ene{};
    PerSide<int> m_disp_cost{};
};
