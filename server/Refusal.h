// How a script says no. Its transaction is rolled back, and the player reads the message in a dialog.
#pragma once

#include <string>

namespace server {

/// The answer's "status", and its HTTP status too.
enum class Status {
    BadRequest = 400,
    UnknownAccount = 401,
    NotFound = 404,
    NotAllowed = 409,
    TooLarge = 413,
    TooMany = 429,
    ServerFault = 500,
};

/// Thrown by refuse() and caught by the script runner; it never leaves the server.
struct Refusal {
    Status status;
    std::string message;
};

[[noreturn]] inline void refuse(std::string message, Status status = Status::NotAllowed) {
    throw Refusal{status, std::move(message)};
}

}  // namespace server
