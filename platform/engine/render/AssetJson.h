// Reads the JSON of a sheet, a font or a particle effect.
#pragma once

#include <string>

#include "core/Json.h"

namespace engine {

/// The object that the file holds. An absent value, after a fault, if it is missing or holds anything else.
Json readAssetJson(const std::string& file);

}  // namespace engine
