// What a training event asks of a character, from its row of "traning_event".
#pragma once

#include <string>

namespace engine {
class Text;
}

/// One parameter of the event as the player reads it. `objectId` names the character that has the event.
std::string getEventParamTypeChange(int eventId, int index, const std::string& objectId);
/// The event's condition text.
std::string getEventDescription(int eventId, const std::string& objectId);
void eventDescSetting(engine::Text& text, int eventId, const std::string& objectId);
