// Where the training screen stands with its character.
#pragma once

#include <string>

#include "Game/Training/TraningResultData.h"

enum class TraningMode {
    None = 0,
    Home = 1,
    /// Choosing one of the six menus.
    Choice = 2,
    /// The step is set up and waits for the push button.
    Ready = 3,
    /// The room's animation plays.
    Playing = 4,
    /// A menu's animation has run once; a tap shows the gains.
    Gains = 5,
    /// The messages are read tap by tap.
    Result = 6,
    PowerUp = 8,
};

struct TraningParam {
    static constexpr int kNoMenu = -1;

    std::string charaId;
    TraningMode prevMode = TraningMode::None;
    TraningMode mode = TraningMode::None;
    /// What the parameter panel shows, on its way to the stored values.
    ParamValues shownParam{};
    /// The slot of the selected menu.
    int menuIndex = kNoMenu;
    /// The row of "traning" of the selected menu or of the step in progress, and its special-training level.
    int traningId = 0;
    int traningLv = 0;
};
