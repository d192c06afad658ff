// Which events and outings a character in training may meet, when an event is cleared or failed, and what it gives.
#pragma once

#include <optional>
#include <vector>

#include "Game/Training/TraningResultData.h"

/// The "type" of a row of "traning_event": what clears it.
enum class EventType {
    Level = 0,
    Outing = 1,
    FirstParamGoal = 2,
    LastParamGoal = 6,
    Goods = 7,
    /// These two are over as soon as their story is.
    Story = 8,
    ChoiceStory = 9,
};

EventType eventType(int eventId);
bool endsWithItsStory(int eventId);

/// The step that was played last: its row of "traning" and its special-training level.
struct LastTraning {
    int traningId = 0;
    int traningLv = 0;
};

/// Whether the event's conditions hold for the character in its current turn. The tutorials are the caller's concern.
bool isEventCheck(int eventId, const UserCharaData& chara, LastTraning last);
/// Rolls the event that starts in the character's current turn, if one does.
std::optional<int> rollNewEvent(const UserCharaData& chara, LastTraning last);

enum class OutingOffer { Never = 0, ByChance = 1, Always = 2 };

OutingOffer getTraningOut(int outId, const UserCharaData& chara);
/// Rolls the outings of the character's current turn into its out list.
void createOutTraning(UserCharaData& chara);

/// Whether the event's goal is met, `step` being the result that was just applied.
bool eventClearTypeCheck(int eventId, const UserCharaData& chara, const TraningResultData& step);
/// The running events whose goal is met; with an id other than -1, only that one is tested.
std::vector<int> eventClearCheck(const UserCharaData& chara, const TraningResultData& step, int onlyEventId = -1);
/// The events that fall due in the current turn.
std::vector<int> eventFailedCheck(const UserCharaData& chara);

/// What the event gives for the story's choice 0, 1 or 2; nothing for any other.
TraningResultData eventReward(int eventId, int choice);

/// The injury roll after training in a menu slot; true when the character was hurt. Training does not roll it at
/// present.
bool rollKega(UserCharaData& chara, int slot, int traningId);
/// The event that tells of the character's injury.
int kegaEvent(const UserCharaData& chara);
