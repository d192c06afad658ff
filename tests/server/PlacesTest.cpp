/*
 * Checks whom server::Places lets in and who has to give way for it. The first test runs a table
 * of arrivals: each fills a fresh Places with connections in a given state, offers one newcomer,
 * then compares who was closed and how many places are taken. The second follows a place that is
 * given up and taken again, and a stop that finishes whoever is left. No sockets are involved, as
 * Held only notes what it is told.
 */
#include "server/Places.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAreArray;

// Stands in for a real connection: close() and finish() merely set a flag for the test to read,
// and neither gives the place back.
class Held final : public server::Connection {
public:
    Held(std::string client, bool idle, int idleSince) : Connection(std::move(client)) {
        this->idle = idle;
        this->idleSince = idleSince;
    }
    void close() override { closed = true; }
    void finish() override { finished = true; }
    bool hasUnread() const override { return unread; }

    bool closed = false;
    bool finished = false;
    bool unread = false;
};

/// "a" is an idle connection of client a; "a*" one whose request is under way; "a+" one that has not yet read the
/// request that has come in; "a~" one that has only just come in.
struct Arrival {
    const char* what;
    // In order of arrival, which is also the order of idleness: index 0 has been idle longest.
    std::vector<std::string> held;
    std::string newcomer;
    bool admitted;
    /// The index in `held` of the connection that gives way, or -1.
    int evicted;
};

TEST(Places, GiveWayOnlyWithIdleConnectionsAndOnlyTheFloodsOwn) {
    // Four places in all, two for each client.
    const Arrival arrivals[] = {
        {"room for everybody", {"a", "b"}, "c", true, -1},
        {"a client's own share is full: its longest idle goes", {"a", "a"}, "a", true, 0},
        {"a client's share is full of requests under way", {"a*", "a*"}, "a", false, -1},
        {"a full share takes nobody else's place", {"a*", "a*", "b"}, "a", false, -1},
        {"all full: the client holding the most gives way", {"a", "b", "b", "c"}, "d", true, 1},
        {"all full: the most that holds an idle one", {"a", "b*", "b*", "c*"}, "d", true, 0},
        {"all full, each holding one: the idle one goes", {"a*", "b*", "c", "d*"}, "e", true, 2},
        {"all full of requests under way: nobody is cut", {"a*", "b*", "c*", "d*"}, "e", false, -1},
        {"all full: a newcomer's own idle one may go", {"a", "a", "b*", "c*"}, "a", true, 0},
        {"a request not yet read is under way", {"a+", "a+", "b+", "c"}, "d", true, 3},
        {"in a full share too", {"a+", "a"}, "a", true, 1},
        {"one just come in is passed over", {"a~", "a~", "b", "c*"}, "d", true, 2},
        {"unless all have just come in: then the longest idle", {"b~", "a~", "a~", "c*"}, "d", true, 0},
    };
    for (const Arrival& arrival : arrivals) {
        server::Places places(4, 2);
        std::vector<std::shared_ptr<Held>> held;
        for (std::size_t i = 0; i < arrival.held.size(); ++i) {
            const std::string& name = arrival.held[i];
            // Each idle since a moment later than the last.
            held.push_back(std::make_shared<Held>(name.substr(0, 1), !name.ends_with('*'), static_cast<int>(i)));
            held.back()->unread = name.ends_with('+');
            // The others are idle since 0 to 3 ticks of the clock, long ago beside a connection
            // that is idle only since this moment.
            if (name.ends_with('~'))
                held.back()->idleSince = server::Connection::Clock::now().time_since_epoch().count();
            ASSERT_TRUE(places.admit(held.back())) << arrival.what;
        }
        // Idle since 100, later than the plain ones in the table, so the newcomer never passes for
        // the longest idle.
        const auto newcomer = std::make_shared<Held>(arrival.newcomer, true, 100);
        EXPECT_EQ(places.admit(newcomer), arrival.admitted) << arrival.what;
        std::vector<bool> closed;
        std::vector<bool> expected;
        for (std::size_t i = 0; i < held.size(); ++i) {
            closed.push_back(held[i]->closed);
            // With evicted at -1 no index matches, and nobody may have been closed.
            expected.push_back(static_cast<int>(i) == arrival.evicted);
        }
        EXPECT_THAT(closed, ElementsAreArray(expected)) << arrival.what;
        // Four held, one admitted and one evicted leave four; a newcomer turned away leaves the
        // count as it was.
        EXPECT_EQ(places.count(), held.size() + (arrival.admitted ? 1 : 0) - (arrival.evicted >= 0 ? 1 : 0))
            << arrival.what;
    }
}

TEST(Places, APlaceLeftIsFreeAgainAndAStopFinishesEveryone) {
    server::Places places(2, 2);
    // Neither is idle, so the third client below cannot take the place of one of them.
    const auto first = std::make_shared<Held>("a", false, 0);
    const auto second = std::make_shared<Held>("b", false, 0);
    ASSERT_TRUE(places.admit(first));
    ASSERT_TRUE(places.admit(second));
    EXPECT_FALSE(places.admit(std::make_shared<Held>("c", true, 0)));
    places.leave(*second);
    // Leaving twice must free one place, not two, or the count would fall to 0 with the first
    // still there.
    places.leave(*second);
    EXPECT_EQ(places.count(), 1U);
    EXPECT_TRUE(places.admit(std::make_shared<Held>("c", true, 0)));

    // The first connection never leaves, so this must also return while a place is still taken.
    places.finishAll(std::chrono::milliseconds(10));
    EXPECT_TRUE(first->finished);
    EXPECT_FALSE(second->finished);
}

}  // namespace
