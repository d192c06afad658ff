/*
 * Plays signed-up players against the scripts that change a profile and that move an account to
 * another device. Each test sends the body of a request as JSON text and looks at the answer, or
 * at whether the script refuses it.
 */
#include "tests/support/ServerFixture.h"

namespace {

using ProfileScriptsTest = test::ServerFixture;

// Other players see both, so neither may hold a control or direction character.
TEST_F(ProfileScriptsTest, NameAndCommentAreOneLineOfOneToTenCharacters) {
    const test::SignedUpPlayer player = signUp();
    for (const std::string member : {"name", "comment"}) {
        const std::string script = "user_" + member + "_update.js";
        EXPECT_EQ(call(player, script, '"' + member + R"(":"ヲタ\u200d太郎")")["message"].asString(), "");
        // The second text is eleven characters long, one more than allowed.
        for (const char* text : {"", "あいうえおかきくけこさ", "a\\nb", "\\u202eevil", "a\\u2067b", "a\\u200fb",
                                 "a\\u0085b", "a\\u007fb", "a\\u2028b", "a\\u061cb"})
            EXPECT_TRUE(refuses(player, script, '"' + member + "\":\"" + text + '"')) << member << ' ' << text;
    }
}

TEST_F(ProfileScriptsTest, ADeviceChangeCodeMovesItsAccountOnce) {
    const test::SignedUpPlayer oldDevice = signUp();
    const test::SignedUpPlayer newDevice = signUp();
    const auto code = [](const std::string& text) { return R"("os":"android","input_userId":")" + text + '"'; };
    EXPECT_TRUE(refuses(newDevice, "user_data_trans.js", code("")));
    // The objectId is no code; only the loginId moves the account.
    EXPECT_TRUE(refuses(newDevice, "user_data_trans.js", code(oldDevice.objectId)));

    const engine::Json answer = call(newDevice, "user_data_trans.js", code(oldDevice.loginId));
    EXPECT_EQ(answer["userdata"]["objectId"].asString(), oldDevice.objectId);
    // The account takes on the login of the new device, which is why the old one is answered with
    // 401 below.
    EXPECT_EQ(answer["userdata"]["userName"].asString(), newDevice.loginId);
    EXPECT_EQ(column(answer["userchara"], "mid").size(), 5u);

    EXPECT_EQ(records(newDevice)["userdata"]["objectId"].asString(), oldDevice.objectId);
    EXPECT_EQ(records(oldDevice)["status"].asInt(), 401);
    EXPECT_TRUE(refuses(signUp(), "user_data_trans.js", code(oldDevice.loginId)));
}

}  // namespace
