// The screen modes that the footer and the tutorial switch between. Their numbers are stored under "mode".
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
