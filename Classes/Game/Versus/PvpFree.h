// The lobby of free battles, which are open at all hours and count for nothing.
#pragma once

#include "Game/Versus/PvpRank.h"

class PvpFree : public PvpRank {
public:
    std::string getMenuName() const override { return "フリーバトル"; }

protected:
    std::string getCsbName() const override { return "PvpFree.csb"; }
    PvpMode getPvpMode() const override { return PvpMode::Free; }
};
