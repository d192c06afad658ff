// The list of the outings on offer to a character this turn, from which their battles start.
#pragma once

#include <string>

#include "Game/Training/TraningResultData.h"
#include "System/Screen.h"

class TraningOut : public Screen {
public:
    void Setting(const std::string& charaId);

    /// Pays for the outing, just before its battle.
    std::function<void(int outId)> costCallback;
    /// Handed on to the battle.
    TraningResultCallback resultCallback;

private:
    void addLine(int outId);
    void onOutButton(int outId);
    void outExec(int outId);

    std::string m_charaId;
};
