/*
 * Starts skillLvUp with a zero for each row of "traning_lvup".
 */
#include "Game/Training/TraningResultData.h"

#include "System/MasterData.h"

TraningResultData::TraningResultData() : skillLvUp(masterCount("traning_lvup")) {}
