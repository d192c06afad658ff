// The sections of an answer, which the game merges into its own records.
#pragma once

#include "core/Json.h"
#include "server/Account.h"

namespace server {

/// Writes "userdata", and the lists that the account sends, into an open object. "userName" is not among them.
void writeSections(engine::JsonWriter& answer, const Account& account);

/// The answer with the caller's login id as the "userName" of its "userdata". It is added last of all, so that an
/// answer can be stored without it.
std::string withLoginId(const std::string& answer, const std::string& loginId);

/// One element of "userchara".
void writeChara(engine::JsonWriter& answer, const Chara& chara);

}  // namespace server
