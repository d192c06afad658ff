/*
 * Decides which events and outings a character meets, when events are cleared or failed, what they
 * pay, and whether training causes an injury. The conditions come from the columns of
 * "traning_event" and "traning_out" and are tested against the character's record and the last
 * training. Starting something takes two stages: the fixed conditions are checked first, and a
 * percentage roll usually follows. Most functions only read the record; createOutTraning and
 * rollKega write their outcome into the one they are given.
 */
#include "Game/Training/TraningEventRules.h"

#include <algorithm>

#include "Game/Records/Descriptions.h"
#include "Game/Training/TraningRules.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "System/Random.h"

namespace {

/// In a number column: no condition.
constexpr int kAny = -1;
// Bounds the search for numbered parameters; hasRisenEnough normally stops earlier, at the first
// one that is absent.
constexpr int kMostEventParams = 10;

bool atLeast(int value, const Row& row, const char* column) {
    const int lowest = convertInteger(row, column);
    return lowest == kAny || value >= lowest;
}

// The limit itself is excluded, unlike in atLeast: a "level" of 10 with a "max_level" of 20 admits
// levels 10 to 19.
bool below(int value, const Row& row, const char* column) {
    const int limit = convertInteger(row, column);
    return limit == kAny || value < limit;
}

/// An empty list allows everything.
bool listed(int value, const Row& row, const char* column) {
    const std::vector<int> allowed = convertIntegerList(row, column);
    return allowed.empty() || std::ranges::count(allowed, value) > 0;
}

/// The conditions that events and outings have in common.
bool suits(const Row& row, const UserCharaData& chara) {
    const Row& master = masterRow("chara", chara.masterId);
    const int turn = chara.getTraningTurn();
    return atLeast(chara.level, row, "level") && below(chara.level, row, "max_level") &&
           atLeast(convertInteger(master, "rare"), row, "rare") &&
           listed(convertInteger(master, "type"), row, "chara") && listed(traningMonth(turn), row, "month") &&
           listed(traningWeek(turn), row, "week");
}

// The two lists are paired by position. With menus 3 and 5 and the single level 2, menu 3 must
// have been trained at level 2, while menu 5 fits at any level because its entry is missing. A
// level of -1 also accepts any, and an empty menu list asks for no particular training.
bool follows(const Row& event, LastTraning last) {
    const std::vector<int> menus = convertIntegerList(event, "traning_after");
    if (menus.empty()) return true;
    const auto position = std::ranges::find(menus, last.traningId) - menus.begin();
    if (position == std::ssize(menus)) return false;

    const std::vector<int> levels = convertIntegerList(event, "traning_lv_after");
    const int level = position < std::ssize(levels) ? levels[position] : kAny;
    return level == kAny || level == last.traningLv;
}

// The percentage is the weight of index 0 and the remainder that of index 1, so it has to lie
// between 0 and 100.
bool comesUp(float percent) {
    return Random::getRandomCheatNum({percent, 100 - percent}) == 0;
}

// An event is no longer running on the turn it falls due: due on turn 12, it still runs on turn 11
// but not on 12, which is when eventFailedCheck picks it up.
bool isRunning(const UserCharaData& chara, int eventId) {
    const int due = chara.getEvent(eventId);
    return due == UserCharaData::kEventNoDeadline || due > chara.getTraningTurn();
}

/// Each "param_int" is the rise asked of the training parameter that the entry before it names.
bool hasRisenEnough(const Row& event, int eventId, const UserCharaData& chara) {
    for (int i = 1; i < kMostEventParams; ++i) {
        const auto rise = descriptionParam(event, i);
        if (!rise) break;
        if (rise->kind != "param_int") continue;
        // Entry i gives the rise and column i - 1 the parameter it applies to. The rise is counted
        // from the value kept for this event: if 120 was kept and 30 is asked, 150 is enough. An
        // event without such entries passes.
        const int param = convertInteger(event, sret("param_%d", i - 1));
        if (chara.getParam(param) < chara.getEventParam(eventId, param) + rise->value) return false;
    }
    return true;
}

}  // namespace

EventType eventType(int eventId) {
    return static_cast<EventType>(convertInteger(masterRow("traning_event", eventId), "type"));
}

// For these types the story itself is the whole task, so eventClearTypeCheck counts them as
// cleared without a further condition.
bool endsWithItsStory(int eventId) {
    const EventType type = eventType(eventId);
    return type == EventType::Story || type == EventType::ChoiceStory;
}

bool isEventCheck(int eventId, const UserCharaData& chara, LastTraning last) {
    const Row& event = masterRow("traning_event", eventId);
    const int sex = convertInteger(event, "sex");
    if (sex != kAny && sex != convertInteger(masterRow("chara", chara.masterId), "sex")) return false;
    if (!suits(event, chara) || !follows(event, last)) return false;
    // An event already in the history is refused unless "history_check" is 1. The next line does
    // the same for events already cleared, with a column of its own.
    if (convertInteger(event, "history_check") != 1 && chara.getEventHistory(eventId)) return false;
    if (convertInteger(event, "history_clear_check") != 1 && chara.getEventClearHistory(eventId)) return false;
    // Every event in the list must have been cleared before; an empty list asks for nothing.
    return std::ranges::all_of(convertIntegerList(event, "event_clear_list"),
                               [&chara](int earlier) { return chara.getEventClearHistory(earlier); });
}

std::optional<int> rollNewEvent(const UserCharaData& chara, LastTraning last) {
    std::vector<int> candidates;
    for (const auto& [id, event] : masterTable("traning_event")) {
        if (chara.getEvent(id) >= chara.getTraningTurn() || !isEventCheck(id, chara, last)) continue;
        // A level event that fits needs no roll and ends the scan, so later rows are not looked
        // at. Candidates found before it stay in the draw.
        if (eventType(id) == EventType::Level) {
            candidates.push_back(id);
            break;
        }
        if (comesUp(convertFloat(event, "percent"))) candidates.push_back(id);
    }
    if (candidates.empty()) return std::nullopt;
    // One candidate is drawn, so "percent" is not the final chance. Two events at 50 each, drawn
    // evenly, start with a chance of 37.5 percent each.
    return candidates[Random::getRandom(static_cast<int>(candidates.size()) - 1, 0)];
}

OutingOffer getTraningOut(int outId, const UserCharaData& chara) {
    const Row& outing = masterRow("traning_out", outId);
    // A running event that needs this outing comes before all other conditions. Otherwise level,
    // season or rarity could keep the player from a place the event depends on.
    for (const int eventId : convertIntegerList(outing, "event_list")) {
        if (isRunning(chara, eventId)) return OutingOffer::Always;
    }
    const int rarity = convertInteger(masterRow("chara", chara.masterId), "rare");
    return suits(outing, chara) && below(rarity, outing, "max_rare") ? OutingOffer::ByChance : OutingOffer::Never;
}

void createOutTraning(UserCharaData& chara) {
    std::vector<int> offered;
    for (const auto& [id, outing] : masterTable("traning_out")) {
        const OutingOffer offer = getTraningOut(id, chara);
        if (offer == OutingOffer::Never) continue;
        if (offer == OutingOffer::Always || comesUp(convertFloat(outing, "percent"))) offered.push_back(id);
    }
    // The new list replaces the old one, so earlier offers that do not come up again are gone.
    chara.setOutList(offered);
}

bool eventClearTypeCheck(int eventId, const UserCharaData& chara, const TraningResultData& step) {
    const Row& event = masterRow("traning_event", eventId);
    const EventType type = eventType(eventId);
    if (type == EventType::Level) return chara.level >= convertInteger(event, "param_0");
    // Going to the right place is not enough, as the outing must also have succeeded. A goods
    // event, by contrast, accepts the use of any goods.
    if (type == EventType::Outing) return step.outSuccess && step.outId == convertInteger(event, "param_0");
    if (type == EventType::Goods) return step.useGoodsId != TraningResultData::kNone;
    // This range test relies on the enum keeping all parameter goals next to one another.
    if (type >= EventType::FirstParamGoal && type <= EventType::LastParamGoal) {
        return hasRisenEnough(event, eventId, chara);
    }
    return endsWithItsStory(eventId);
}

std::vector<int> eventClearCheck(const UserCharaData& chara, const TraningResultData& step, int onlyEventId) {
    std::vector<int> events = chara.getEventList();
    std::erase_if(events, [&](int id) {
        // An onlyEventId of -1 checks every event in progress; any other value keeps at most that
        // one, and only if its condition is met.
        return (onlyEventId != kAny && id != onlyEventId) || !eventClearTypeCheck(id, chara, step);
    });
    return events;
}

std::vector<int> eventFailedCheck(const UserCharaData& chara) {
    std::vector<int> failed;
    for (const auto& [id, event] : masterTable("traning_event")) {
        const bool hasDeadline = convertInteger(event, "turn") != UserCharaData::kEventNoDeadline;
        // The test is for equality, so it has to run on each turn: an event due on turn 12 is
        // reported on turn 12 and would be missed if the turn went from 11 to 13.
        if (hasDeadline && chara.getEvent(id) == chara.getTraningTurn()) failed.push_back(id);
    }
    return failed;
}

TraningResultData eventReward(int eventId, int choice) {
    constexpr std::array kSuffixes{"", "_2", "_3"};
    TraningResultData reward;
    // A choice outside 0 to 2 yields an empty reward. Choice 0 reads the plain columns, and choice
    // 1 reads "e_d_2", "result_desc_2" and the parameter columns with the same ending.
    if (choice < 0 || choice >= std::ssize(kSuffixes)) return reward;

    const Row& event = masterRow("traning_event", eventId);
    const char* suffix = kSuffixes[choice];
    reward.goodsList = convertIntegerList(event, sret("e_d%s", suffix));
    reward.paramDelta = paramColumns(event, suffix);
    reward.text = convertString(event, sret("result_desc%s", suffix));
    return reward;
}

bool rollKega(UserCharaData& chara, int slot, int traningId) {
    if (slot < 0 || slot > UserCharaData::kTraningCount) return false;
    const bool hurt = comesUp(static_cast<float>(chara.getKegaPrecent(slot)));
    if (hurt) {
        const Row& menu = masterRow("traning", traningId);
        // The index drawn, 0 to 2, is itself the kind of injury, so the order of the three weights
        // matters.
        chara.setKegaKind(Random::getRandomCheatNum(
            {convertFloat(menu, "kega_0"), convertFloat(menu, "kega_1"), convertFloat(menu, "kega_2")}));
    }
    for (int i = 0; i < UserCharaData::kTraningCount; ++i) {
        const int change = i == slot ? gameConstant("kega_percent_up") : -gameConstant("kega_percent_down");
        // Training one menu raises its own risk and lowers that of the others, within 0 to 100.
        // With a rise of 5 and a fall of 2, 98 becomes 100 and 1 becomes 0. An injury sets all
        // risks back to 0.
        chara.setKegaPrecent(i, hurt ? 0 : std::clamp(chara.getKegaPrecent(i) + change, 0, 100));
    }
    return hurt;
}

int kegaEvent(const UserCharaData& chara) {
    constexpr int kFirstKegaEvent = 82;
    const int kind = chara.getKegaKind();
    // Kinds 0 and 1 give events 82 and 83, and anything else gives 84. An uninjured character
    // would get an event id too, so the caller has to know that there is an injury.
    return kFirstKegaEvent + (kind == 0 || kind == 1 ? kind : 2);
}
