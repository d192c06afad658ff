// The scripts of the player's name and comment, and of moving to another device.
#include <algorithm>

#include "core/Utf8.h"
#include "server/scripts/Script.h"

namespace server {

namespace {

constexpr std::size_t kMaxLineLength = 10;

/// Other players read names and comments in lists and dialogs, where a control or a direction character would
/// break the line or turn round the text after it.
bool isShownAsWritten(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return !within(0x7F, 0x9F) && character != 0x061C && !within(0x200E, 0x200F) && !within(0x2028, 0x202E) &&
           !within(0x2066, 0x2069);
}

std::string typedLine(const Call& call, const std::string& member) {
    std::string line = call.params.text(member, kMaxLineLength);
    if (line.empty()) refuse("文字を入力してください。", Status::BadRequest);
    if (!std::ranges::all_of(engine::utf8::decode(line), isShownAsWritten)) {
        refuse("使用できない文字が含まれています。", Status::BadRequest);
    }
    return line;
}

void updateName(const Call& call) {
    call.account().profile().name = typedLine(call, "name");
}

void updateComment(const Call& call) {
    call.account().profile().comment = typedLine(call, "comment");
}

// The code is the old device's login id. The new device's id takes its place, so a code works once.
void transferAccount(const Call& call) {
    Account* account = call.accounts.findByLoginId(call.params.text("input_userId"));
    if (!account) refuse("機種変更コードが正しくありません。", Status::NotFound);
    account->profile().os = call.params.text("os");
    call.accounts.setLoginId(*account, call.loginId);
    call.sendEverything();
}

}  // namespace

std::vector<Script> profileScripts() {
    return {
        {"user_name_update.js", updateName},
        {"user_comment_update.js", updateComment},
        {"user_data_trans.js", transferAccount},
    };
}

}  // namespace server
