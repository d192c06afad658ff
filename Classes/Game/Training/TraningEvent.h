// The two screens that show training events: the list of those in progress, and the announcement of one.
#pragma once

#include <string>

#include "System/Screen.h"

struct UserCharaData;

enum class EventNews { Cleared = 0, Failed = 1, Started = 2 };

class TraningEvent : public Screen {
public:
    void Setting(const std::string& charaId);

private:
    void addLine(const UserCharaData& chara, int eventId);
};

class TraningEventStart : public Screen {
public:
    /// `onEnd` is called when the player taps the announcement away.
    void Setting(const std::string& charaId, EventNews news, int eventId, Callback onEnd);

private:
    void stamp();
};
