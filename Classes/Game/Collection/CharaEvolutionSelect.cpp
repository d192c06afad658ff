/*
 * Narrows the inherited list of characters to those with a next form, by taking the base class's
 * result and erasing the ones for which evolvedForm is empty.
 */
#include "Game/Collection/CharaEvolutionSelect.h"

#include "Game/Collection/CharaEvolution.h"

void CharaEvolutionSelect::Setting() {
    loadMenu("CharaStrengthSelect.csb");
    m_listKind = ListKind::Evolution;
    m_tapMode = TapMode::Evolution;
    CharaList::Setting();
    update(0);
}

std::vector<UserCharaData> CharaEvolutionSelect::getCharaList() const {
    std::vector<UserCharaData> charas = CharaList::getCharaList();
    std::erase_if(charas, [](const UserCharaData& chara) { return !evolvedForm(chara.masterId); });
    return charas;
}
