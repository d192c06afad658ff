// The screen on which a character at its highest level uses up goods to take its next form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "System/Screen.h"

/// The master id that a character evolves into, if it does.
std::optional<int> evolvedForm(int masterId);

class CharaEvolution : public Screen {
public:
    void Setting(const std::string& objectId);

private:
    void showForm(int place, int masterId);
    /// Sets one owned item aside for each material, and says whether none is missing.
    bool gatherMaterials(int masterId);
    void confirm();
    void evolve();
    void showEvolved();

    std::string m_objectId;
    /// The object ids of the goods set aside.
    std::vector<std::string> m_materials;
};
