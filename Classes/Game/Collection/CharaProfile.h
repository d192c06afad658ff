// The pieces with which the detail pages, the equip popup and the evolution screen show one character.
#pragma once

#include "System/EngineNames.h"

struct UserCharaData;

constexpr Color kMaxLevelColor{255, 255, 0};

/// Adds the idling figure as the child "player", standing on the holder's origin.
Node& addCharaFigure(Node& holder, int masterId);

/// Puts the figure on the layout's "chara", and the rarity, name and element on its "head".
void showCharaProfile(Node& menu, int masterId);

/// Where the level stands: the word "MAX" alone, and a number that has its maximum behind it.
struct LevelPlaces {
    float atMax;
    float belowMax;
};

/// Fills "level", "max", "atk" and "hp".
void showCharaStatus(Node& status, const UserCharaData& chara, LevelPlaces places);
