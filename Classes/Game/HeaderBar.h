// The bar with the player's level, energy, coins and stones, and the title of the page beneath it.
#pragma once

#include <string>

#include "System/EngineNames.h"

/// A page with this tag has no title in the header.
constexpr int kUntitledPage = 255;

/// Refreshes a visible "Header.csb". With an empty title it shows the name of the last child of `pages`.
void headerUpdate(Node& header, const Node& pages, const std::string& title);
