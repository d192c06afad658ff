/*
 * Runs the request queue inside a play session whose host gives made-up answers. Requests go out
 * one at a time; an answer is merged into the player's records and handed to a callback, while a
 * failure opens a dialog with retry or cancel. Grants that are given up are kept under "outbox" in
 * the local store and sent again ahead of the next request. Tests watch the list heard, the host's
 * recorded requests and that stored text.
 */
#include "Game/Request.h"

#include <gmock/gmock.h>

#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/DBManager.h"
#include "System/UserDefaultCache.h"
#include "tests/support/GameData.h"
#include "tools/playtest/Session.h"

using playtest::Target;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

TEST(RequestJson, KeepsOrderAndTypesAndEscapesText) {
    test::GameData data;
    localStore().setStringForKey("save_user_id", "me");
    const std::string text = RequestJson().add("name", "\"%s\\\n").addQuoted("coin", 30).addList({4, 5}).text();
    // The user id comes first without being added, the "%s" stays plain text, and list items get
    // the keys l0 and l1.
    EXPECT_EQ(text, R"({"userId":"me","name":"\"%s\\\n","coin":"30","l0":4,"l1":5})");
}

/// The game at its title, with every answer made up.
class RequestQueue : public testing::Test {
protected:
    RequestQueue() { player.start(); }

    void answerWith(std::initializer_list<const char*> answers) {
        // Each answer replaces that of one send, in the order given, so resends use up answers
        // too.
        for (const char* answer : answers) player.host().replaceNextAnswer(answer);
    }

    void send(const std::string& script, const Callback& then = {}) {
        const auto onSuccess = [=, this](const Json&) {
            // The number of sends so far is part of the entry: "a after 1 sends" proves that b had
            // not yet gone out when a was answered.
            heard.push_back(sret("%s after %d sends", script, player.host().requests.size()));
            if (then) then();
        };
        sendScript(script, {}, onSuccess,
                   [=, this](int code) { heard.push_back(sret("%s gave up %d", script, code)); });
    }

    void press(const Target& button) {
        player.waitTappable(button);
        player.tap(button);
    }

    void waitUntilIdle() {
        player.waitUntil([] { return !DBManager::getInstance()->isDBLoading(); }, "the queue to empty");
    }

    playtest::Session player;
    std::vector<std::string> heard;
};

TEST_F(RequestQueue, SendsOneRequestAtATimeInOrder) {
    answerWith({"{}", R"({"status":null})", "{}"});
    // c is queued from a's callback while b is already waiting, so it must line up behind b. The
    // null status in b's answer counts as success.
    send("a", [this] { send("c"); });
    send("b");
    waitUntilIdle();
    EXPECT_THAT(heard, ElementsAre("a after 1 sends", "b after 2 sends", "c after 3 sends"));
}

TEST_F(RequestQueue, CancellingAnErrorPassesItsStatusAndDropsTheWaitingRequests) {
    const struct {
        const char *answer, *shown, *heard;
    } cases[] = {
        {R"({"status":3})", "通信エラー:3", "a gave up 3"},
        {R"({"message":null})", "不明なエラー", "a gave up 0"},
        {R"({"status":4,"message":"100%s 混雑中"})", "100%s 混雑中", "a gave up 4"},
    };
    for (const auto& each : cases) {
        heard.clear();
        answerWith({each.answer});
        send("a");
        send("b");
        player.waitFor(Target::withText(each.shown));
        EXPECT_EQ(player.findAll(Target::withText("リトライ")).size(), 1u);
        press(Target::withText("キャンセル"));
        // b was waiting behind a and is dropped without a word to its callback.
        EXPECT_THAT(heard, ElementsAre(each.heard));
        EXPECT_FALSE(DBManager::getInstance()->isDBLoading());
    }
}

TEST_F(RequestQueue, AnAnswerThatIsNoObjectIsAFailedTransfer) {
    answerWith({"<html>", "[]", ""});
    send("a");
    for (int retry = 0; retry < 2; ++retry) {
        player.waitFor(Target::withText("通信失敗"));
        EXPECT_FALSE(player.visible("cancel_button"));
        // The first resend is answered at once and the second after a delay of 5, which leaves
        // time to press cancel while it is under way.
        player.host().answerDelay = 5 * retry;
        press(Target::withText("リトライ"));
    }

    // From the second resend on, the player may give up while waiting.
    press("cancel_button");
    // Giving up takes effect only when the outstanding answer arrives. It then fails without
    // another dialog.
    EXPECT_THAT(heard, IsEmpty());
    waitUntilIdle();
    EXPECT_THAT(heard, ElementsAre("a gave up 0"));
    EXPECT_FALSE(player.visible(Target::withText("通信失敗")));
}

TEST_F(RequestQueue, TheAnswerIsMergedEvenWhenItsScreenHasGone) {
    auto& screen = screens().openPage<Layer>("page");
    answerWith({R"({"userdata":{"userCoin":77}})"});
    sendScript(screen, "a", {}, [this](const Json&) { heard.push_back("too late"); });
    // Removing the screen before the answer comes silences its callback, but the coins must still
    // reach the records.
    screens().removeNode(screen);
    waitUntilIdle();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(playerRecords().getUserData().userCoin, 77);
}

TEST_F(RequestQueue, AGrantGivenUpGoesAgainUnderItsKeyAheadOfTheNextRequest) {
    const auto giveUp = [this] {
        // A grant given up this way has been sent three times: once at first and twice by retry.
        for (int retry = 0; retry < 2; ++retry) {
            player.waitFor(Target::withText("通信失敗"));
            player.host().answerDelay = retry;
            press(Target::withText("リトライ"));
        }
        press("cancel_button");
        waitUntilIdle();
        player.host().answerDelay = 0;
    };
    const auto sentScripts = [this] {
        std::vector<std::string> scripts;
        for (const auto& request : player.host().requests) scripts.push_back(request.script);
        return scripts;
    };

    localStore().setStringForKey("save_user_id", "me");
    answerWith({"<html>", "<html>", "<html>"});
    send("insentive_add.js");
    giveUp();
    const std::string key = player.host().requests.back().key;
    EXPECT_THAT(localStore().getStringForKey("outbox"), HasSubstr(key));

    // Given up again with the player's own request behind it, which is told so.
    answerWith({"<html>", "<html>", "<html>"});
    send("b");
    giveUp();
    // The stored grant went first and failed three more times, so b was told of the failure
    // without ever being sent.
    EXPECT_THAT(heard, ElementsAre("insentive_add.js gave up 0", "b gave up 0"));

    answerWith({R"({"userdata":{"userCoin":5}})", "{}"});
    send("c");
    waitUntilIdle();
    // The grant is the seventh send, under its first key, and c is the eighth. Its answer is
    // merged although the original caller has long been told it failed.
    EXPECT_EQ(player.host().requests[player.host().requests.size() - 2].key, key);
    EXPECT_EQ(playerRecords().getUserData().userCoin, 5);
    EXPECT_EQ(heard.back(), "c after 8 sends");
    EXPECT_EQ(localStore().getStringForKey("outbox"), "[]");
    std::vector<std::string> scripts(7, "insentive_add.js");
    scripts.push_back("c");
    EXPECT_EQ(sentScripts(), scripts);

    // One that no answer ever comes to gives way in the end, one of an account that has left the device goes, and
    // one that is refused keeps nobody waiting.
    localStore().setStringForKey(
        "outbox", R"([{"script":"gacha.js","param":"{\"userId\":\"me\"}","key":"stuck","late_sends":20},)"
                  R"({"script":"gacha.js","param":"{\"userId\":\"before\"}","key":"gone","late_sends":0},)"
                  R"({"script":"gacha.js","param":"{\"userId\":\"me\"}","key":"refused","late_sends":0}])");
    answerWith({R"({"status":3,"message":"no"})", "{}"});
    send("d");
    waitUntilIdle();
    EXPECT_EQ(heard.back(), "d after 10 sends");
    // Only "refused" goes out, as the ninth send, ahead of d as the tenth. The entry with 20 late
    // sends and the one of user "before" are dropped unsent.
    EXPECT_EQ(player.host().requests[8].key, "refused");
    EXPECT_EQ(localStore().getStringForKey("outbox"), "[]");
}

TEST_F(RequestQueue, TheLoginIdsOfATransferStayOutOfTheLog) {
    answerWith({R"({"userdata":{"userName":"secret-of-the-answer"}})"});
    sendScript("a", RequestJson().add("input_userId", "secret-of-the-request"));
    waitUntilIdle();
    // The field name may be logged, but neither the id sent nor the one received.
    EXPECT_THAT(player.hostLog(), HasSubstr("input_userId"));
    EXPECT_THAT(player.hostLog(), Not(HasSubstr("secret-of")));
}

}  // namespace
