// The events that NetworkLogic sends to the opponent, and what it does with the opponent's.
#include "Game/Versus/NetworkLogic.h"
#include "System/Log.h"
#include "realtime/Client.h"

namespace {

/// An honest opponent is never more than one turn ahead.
constexpr std::size_t kMostWaitingEvents = 1000;

}  // namespace

void NetworkLogic::sendEvent(NetEvent code, const realtime::Hashtable& table) {
    debugPrint(sret("sendEvent: %d", code));
    if (isInRoom()) m_client->opRaiseEvent(true, table, static_cast<std::uint8_t>(code));
}

// The payload is a counter that rises with each send; the receiver looks only at the event code.
void NetworkLogic::sendEvent() {
    if (isInRoom()) m_client->opRaiseEvent(true, ++s_keepAliveCounter, static_cast<std::uint8_t>(NetEvent::Presence));
}

void NetworkLogic::customEventAction(int playerNr, std::uint8_t code, const realtime::Object& content) {
    const auto event = static_cast<NetEvent>(code);
    if (event == NetEvent::Presence && getState() == NetState::Waiting) {
        debugPrint(sret("matching playerNr %d", playerNr));
        // The opponent may still be waiting for a sign of this device, and step stops announcing
        // once the state is Matched, so one more is sent before the state changes.
        sendEvent();
        m_match.matched = true;
        return setState(NetState::Matched);
    }
    // Outside a running match, or once its end is being handled, late events are dropped without
    // blame.
    if (getState() != NetState::Matched || m_match.disconnectHandled) return;
    // The two queues count together: 600 hand events and 400 battle tables reach the limit, and
    // the next event is refused whatever its code.
    const bool flooding = handQueue.size() + battleDataQueue.size() >= kMostWaitingEvents;
    if (flooding || !receive(event, content)) rejectOpponent();
}

// False means that the opponent broke the rules. A code that matches no case falls through to true
// and is ignored.
bool NetworkLogic::receive(NetEvent event, const realtime::Object& content) {
    switch (event) {
        case NetEvent::Presence: break;
        case NetEvent::BattleData:
            if (!content.toTable()) return false;
            battleDataQueue.push_back(*content.toTable());
            break;
        case NetEvent::CardUsed: return receiveHandSlot(content, 0);
        case NetEvent::CardDiscarded: return receiveHandSlot(content, kHandDiscard);
        case NetEvent::TurnEnd: handQueue.push_back(kHandTurnEnd); break;
        case NetEvent::Surrender:
            m_match.opponentSurrendered = true;
            sendEvent(NetEvent::GameEnd);
            break;
        case NetEvent::GameEnd:
            handQueue.push_back(kHandGameEnd);
            m_match.gameEndReceived = true;
            break;
    }
    return true;
}

bool NetworkLogic::receiveHandSlot(const realtime::Object& content, int offset) {
    // A missing or non-integer value becomes -1, which lies below the allowed range. Used cards
    // take 0 up to kHandDiscard - 1, and discarded ones the next kHandDiscard numbers, so one
    // queue can hold both.
    const int value = content["hand_data"].toInt().value_or(-1);
    if (value < offset || value >= offset + kHandDiscard) return false;
    handQueue.push_back(value);
    return true;
}
