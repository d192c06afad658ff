// The screen modes that the footer and the tutorial switch between, and the switch. Their numbers are stored under
// "mode".
#pragma once

enum class Mode {
    None = -1,
    Tutorial = 0,
    Title = 1,
    Home = 2,
    Stage = 3,
    Empty = 4,
    Ota = 5,
    Traning = 6,
    Gacha = 7,
    FooterOnly = 8,
    Menu = 9,
};

/// The mode and its change, which the game manager makes; a part that leads the player from mode to mode, as the
/// tutorial does, is handed this rather than the manager.
class ModeSwitch {
public:
    virtual ~ModeSwitch() = default;
    virtual Mode getMode() const = 0;
    virtual void changeMode(Mode mode) = 0;
};
