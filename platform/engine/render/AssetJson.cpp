/*
 * Turns a missing file, a parse error and JSON that is no object into one reported fault, whose
 * text starts out as the missing-file case.
 */
#include "engine/render/AssetJson.h"

#include "core/Fault.h"
#include "core/FileSearch.h"

namespace engine {

Json readAssetJson(const std::string& file) {
    const auto text = FileSearch::instance().read(file);
    std::string error = "no such file";
    const Json json = text ? Json::parse(*text, &error) : Json();
    if (json.isObject()) return json;
    reportFault(file + ": " + (json ? "not a JSON object" : error));
    return {};
}

}  // namespace engine
