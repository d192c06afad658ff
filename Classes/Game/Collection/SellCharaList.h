// Graduation: the player gives up to five characters away for stones.
#pragma once

#include "Game/Collection/CharaList.h"

class SellCharaList : public CharaList {
public:
    void Setting() override;
    void update(float seconds) override;

    /// The stones that the selection is worth.
    int getPoint() const;

private:
    void confirm();
    void graduate();
};
