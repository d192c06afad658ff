// The detail page of a character that the player owns: its level, strength and training, and the way to its cards.
#pragma once

#include <string>

#include "Game/Collection/CharaInfo.h"

class CharaInfoMain : public CharaInfo {
public:
    /// The title of a character's page when it is opened from the collection.
    static constexpr const char* kPageName = "ヲタ詳細";

    void Setting(const std::string& objectId);
    /// Only noted: the page offers the same buttons either way.
    void offButton() { m_buttonsOn = false; }

private:
    bool m_buttonsOn = true;
};
