// The picture book of every character in the game, obtained or not.
#pragma once

#include "Game/Collection/CharaList.h"

class CharaCollection : public CharaList {
public:
    void Setting() override;

private:
    std::vector<UserCharaData> getCharaList() const override;
    void charaUpdate(const UserCharaData& chara, Button& cell) override;
};
