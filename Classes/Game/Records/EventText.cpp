/*
 * Builds the condition text of a training event: the template comes from the row of the event's
 * type, the parameters from the event's own row. A parameter is worded by its kind, and a kind
 * without a rule of its own shows the cell's text.
 */
#include "Game/Records/EventText.h"

#include "Game/Records/CharaStats.h"
#include "Game/Records/Descriptions.h"
#include "Game/Records/UserCharaData.h"
#include "System/MasterData.h"
#include "engine/text/Text.h"

namespace {

constexpr int kMostParams = 10;

/// A training parameter, named by the event's parameter before, as it stood when the event started.
int valueAtStart(const Row& event, int index, const std::string& objectId) {
    // The stored value's key is made from the object id, so a blank record with that id is enough
    // to read it.
    UserCharaData chara;
    chara.objectId = objectId;
    // Index 0 has no parameter before it: -1 is out of range, and the result is 0.
    const auto trainedParam = descriptionParam(event, index - 1);
    return trainedParam ? chara.getEventParam(event.id(), trainedParam->value) : 0;
}

std::string outingName(int outId) {
    return convertString(masterRow("spot", convertInteger(masterRow("traning_out", outId), "spot_id")), "name");
}

}  // namespace

std::string getEventParamTypeChange(int eventId, int index, const std::string& objectId) {
    const Row& event = masterRow("traning_event", eventId);
    const auto param = descriptionParam(event, index);
    if (!param) return {};
    if (param->kind == "param") return nameAt(s_param_name, param->value);
    // If parameter 0 is a "param" and parameter 1 a "param_int" of 20, a character that started
    // the event at 35 is shown 55.
    if (param->kind == "param_int") return std::to_string(param->value + valueAtStart(event, index, objectId));
    if (param->kind == "out") return outingName(param->value);
    return param->text;
}

std::string getEventDescription(int eventId, const std::string& objectId) {
    const Row& event = masterRow("traning_event", eventId);
    const Row& type = masterRow("traning_event_type", convertInteger(event, "type"));
    return fillDescription(convertString(type, "description"), event, kMostParams,
                           [&](int index) { return getEventParamTypeChange(eventId, index, objectId); });
}

void eventDescSetting(engine::Text& text, int eventId, const std::string& objectId) {
    text.setString(getEventDescription(eventId, objectId));
}
