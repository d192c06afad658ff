// The relay's rules alone: what a random join costs with every room open that the relay has places for, each with
// listed properties of its own. The figure is the median time of one join that finds no room, in microseconds.
#include <string>

#include "server/relay/Rooms.h"
#include "tools/bench/Bench.h"

namespace {

using namespace realtime;

double randomJoinMicroseconds() {
    server::Rooms rooms([](server::Rooms::PeerId, const std::string&) {});
    const Message hello{Op::Connect, Hashtable{{"app", "game"}, {"version", "1"}, {"name", "p"}}};
    const auto connect = [&](server::Rooms::PeerId peer) {
        rooms.connected(peer, static_cast<server::Rooms::Address>(peer));
        rooms.receive(peer, hello);
    };
    const server::Rooms::PeerId open = server::Rooms::kMostConnections - 1;
    for (server::Rooms::PeerId peer = 1; peer <= open; ++peer) {
        connect(peer);
        const Hashtable properties = {{"m", static_cast<int>(peer)}, {"r", true}};
        rooms.receive(peer, {Op::CreateRoom,
                             toFields("room" + std::to_string(peer),
                                      {.maxPlayers = 2, .properties = properties, .listedProperties = {"m", "r"}})});
    }
    const server::Rooms::PeerId seeker = open + 1;
    connect(seeker);
    const Message join{Op::JoinRandomRoom, Hashtable{{"properties", Hashtable{{"m", 0}, {"r", true}}}}};
    constexpr int kJoins = 100;
    std::int64_t now = 0;
    const double milliseconds = bench::median(bench::sample(50, [&] {
        // At a game's pace on the relay's clock, so that no limit cuts in.
        for (int i = 0; i < kJoins; ++i) {
            rooms.advance(now += 10);
            rooms.receive(seeker, join);
        }
    }));
    return milliseconds * 1000 / kJoins;
}

const bench::Figure kRandomJoin("relay_random_join_us", 5, randomJoinMicroseconds);

}  // namespace
