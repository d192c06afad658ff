// What ends a scripted run: a target that cannot be tapped, a wait that runs out, a fault in the game.
#pragma once

#include <stdexcept>

namespace playtest {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
