// The choice of a character to evolve, among those that have a further form.
#pragma once

#include "Game/Collection/CharaList.h"

class CharaEvolutionSelect : public CharaList {
public:
    void Setting() override;

private:
    std::vector<UserCharaData> getCharaList() const override;
};
