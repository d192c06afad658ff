// Connections to the relay from addresses of the loopback network that no player uses, each driven by hand: a
// crowd that fills the relay, or a flood from one machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "realtime/Endpoint.h"
#include "realtime/Wire.h"

/// A connection of its own, driven by hand, from an address of the loopback network that no player uses.
struct Vandal {
    Vandal(int port, const std::string& from, int number) : number(number) {
        endpoint.listen(from, 0);
        peer = *endpoint.connect("127.0.0.1", port);
    }

    /// Whether the relay has taken or dropped it, as far as the events so far tell.
    void service() {
        while (const std::optional<realtime::Endpoint::Event> event = endpoint.poll()) {
            if (event->kind == realtime::Endpoint::Event::Kind::Connected) connected = true;
            if (event->kind == realtime::Endpoint::Event::Kind::Disconnected) dropped = true;
            if (event->kind != realtime::Endpoint::Event::Kind::Received) continue;
            const std::optional<realtime::Message> message = realtime::decode(event->packet);
            if (!message) continue;
            const bool ok = message->fields["error"] == realtime::kOk;
            if (message->op == realtime::Op::CreateRoom && ok) ++roomsMade;
            if (message->op == realtime::Op::JoinOrCreateRoom && ok) inRoom = true;
            if (message->op == realtime::Op::Event) ++eventsHeard;
        }
    }
    /// True the first time that it is connected: time for its first words.
    bool justConnected() { return connected && !std::exchange(greeted, true); }
    void send(const realtime::Message& message) { endpoint.send(peer, realtime::encode(message)); }
    void introduce() {
        send({realtime::Op::Connect, realtime::Hashtable{{"app", "game"}, {"version", "1"}, {"name", "v"}}});
    }
    /// A room that keeps its name for as long as the relay lets it, once its creator has left.
    void makeAndLeave(int room) {
        send({realtime::Op::CreateRoom,
              realtime::toFields("v" + std::to_string(room), {.emptyRoomTtl = 1 << 30, .playerTtl = 1 << 30})});
        send({realtime::Op::LeaveRoom, realtime::Hashtable{{"inactive", true}}});
    }

    realtime::Endpoint endpoint;
    realtime::Endpoint::PeerId peer = 0;
    int number;
    bool connected = false;
    bool greeted = false;
    bool dropped = false;
    bool inRoom = false;
    int roomsMade = 0;
    long eventsHeard = 0;
};

/// Connections from one address, all opened at once.
struct Crowd {
    Crowd(int port, int size, std::string from) : port(port), from(std::move(from)) {
        for (int i = 0; i < size; ++i) members.emplace_back(port, this->from, i);
    }
    /// Each that has just been let in says who it is, and then `firstWords`.
    void service(const std::function<void(Vandal&)>& firstWords = {}) {
        for (Vandal& vandal : members) {
            vandal.service();
            if (!firstWords || !vandal.justConnected()) continue;
            vandal.introduce();
            firstWords(vandal);
        }
    }
    /// One that has been dropped comes back as a new connection.
    void reconnect() {
        for (auto vandal = members.begin(); vandal != members.end(); ++vandal) {
            if (!vandal->dropped) continue;
            const int number = vandal->number;
            vandal = members.erase(vandal);
            vandal = members.emplace(vandal, port, from, number);
        }
    }
    /// Those that the relay holds at the moment.
    long held() const {
        return std::ranges::count_if(members, [](const Vandal& vandal) { return vandal.connected && !vandal.dropped; });
    }
    long count(bool Vandal::*flag) const {
        return std::ranges::count_if(members, [&](const Vandal& vandal) { return vandal.*flag; });
    }
    template <class Figure>
    long sum(Figure Vandal::*figure) const {
        long total = 0;
        for (const Vandal& vandal : members) total += vandal.*figure;
        return total;
    }

    int port;
    std::string from;
    std::list<Vandal> members;
};

inline std::string loopback(int host) {
    return "127.0.0." + std::to_string(host);
}

/// Crowds from many addresses, each connection in a room of its own.
struct FullHouse {
    FullHouse(int port, int addresses) {
        for (int host = 2; host < 2 + addresses; ++host) crowds.emplace_back(port, 16, loopback(host));
    }
    /// How many are in their rooms by now.
    long service() {
        long inRooms = 0;
        for (Crowd& crowd : crowds) {
            crowd.service([&](Vandal& vandal) {
                vandal.send({realtime::Op::JoinOrCreateRoom,
                             realtime::toFields(crowd.from + "/" + std::to_string(vandal.number), {})});
            });
            inRooms += crowd.count(&Vandal::inRoom);
        }
        return inRooms;
    }

    std::list<Crowd> crowds;
};

/// Connections from many addresses, each pair in a room of its own and sending events to the other at a steady rate,
/// each coming back as a new connection when it is dropped. Driven by threads of its own, so that the flood is not
/// slowed by the players whom it is meant to hurt; it ends by itself.
class Storm {
public:
    struct Figures {
        long connections = 0;
        long drops = 0;
        long eventsSent = 0;
        long eventsHeard = 0;
    };

    Storm(int port, int addresses, int perAddress, int eventsPerSecond, std::chrono::milliseconds length,
          int threads = 4) {
        for (int thread = 0; thread < threads; ++thread) {
            m_threads.emplace_back([=, this] {
                std::list<Crowd> crowds;
                for (int host = 2 + thread; host < 2 + addresses; host += threads) {
                    crowds.emplace_back(port, perAddress, loopback(host));
                }
                Figures figures = run(crowds, thread, eventsPerSecond, length);
                const std::lock_guard lock(m_mutex);
                m_figures.connections += figures.connections;
                m_figures.drops += figures.drops;
                m_figures.eventsSent += figures.eventsSent;
                m_figures.eventsHeard += figures.eventsHeard;
            });
        }
    }

    /// Once it is over.
    Figures figures() {
        m_threads.clear();
        return m_figures;
    }

private:
    /// Pairs meet across addresses: a room's name comes from the thread and the place of the connection in it.
    static Figures run(std::list<Crowd>& crowds, int thread, int eventsPerSecond, std::chrono::milliseconds length) {
        using Clock = std::chrono::steady_clock;
        Figures figures;
        for (const Crowd& crowd : crowds) figures.connections += static_cast<long>(crowd.members.size());
        const auto start = Clock::now();
        auto sentUpTo = start;
        const auto perEvent = std::chrono::nanoseconds(1'000'000'000 / eventsPerSecond);
        while (Clock::now() - start < length) {
            const auto now = Clock::now();
            // Never more than 20 ms' worth at once: a flood that falls behind does not make it up in one burst.
            const long due = std::min<long>((now - sentUpTo) / perEvent, eventsPerSecond / 50);
            if (due > 0) sentUpTo = now;
            int place = 0;
            for (Crowd& crowd : crowds) {
                crowd.service([&](Vandal& vandal) {
                    const int pair = (place + vandal.number) / 2;
                    vandal.send({realtime::Op::JoinOrCreateRoom,
                                 realtime::toFields("storm" + std::to_string(thread) + "/" + std::to_string(pair),
                                                    {.maxPlayers = 2})});
                });
                place += static_cast<int>(crowd.members.size());
                for (Vandal& vandal : crowd.members) {
                    for (long i = 0; vandal.inRoom && !vandal.dropped && i < due; ++i) {
                        vandal.send({realtime::Op::Event, realtime::Hashtable{{"code", 3}}});
                        ++figures.eventsSent;
                    }
                }
                for (const Vandal& vandal : crowd.members) {
                    if (!vandal.dropped) continue;
                    ++figures.drops;
                    figures.eventsHeard += vandal.eventsHeard;
                }
                crowd.reconnect();
            }
        }
        for (const Crowd& crowd : crowds) figures.eventsHeard += crowd.sum(&Vandal::eventsHeard);
        return figures;
    }

    std::mutex m_mutex;
    Figures m_figures;
    std::vector<std::jthread> m_threads;
};
