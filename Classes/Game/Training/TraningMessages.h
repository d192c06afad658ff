// The training screen's message window. Lines wait in a queue, and each is typed out when it is asked for.
#pragma once

#include <queue>
#include <string>

#include "System/EngineNames.h"
#include "System/Se.h"

/// One line for the window.
struct TextList {
    static constexpr Color kBlue{43, 98, 198};
    static constexpr Color kRed{216, 15, 15};

    std::string text;
    /// The part of the line that is drawn in `color`; the rest is black.
    std::string colorText;
    Color color = engine::kWhite;
    Se se = Se::Message;
};

class TraningMessages {
public:
    /// `window` holds the lines' "list" and the arrow "page". `onLineDone` is called once a line is written whole,
    /// whether typed out or finished at a tap.
    void attach(Node& window, Callback onLineDone);

    /// Queues a line that is coloured as a whole.
    void messagePush(const std::string& text, Se se = Se::Success, Color color = TextList::kBlue);
    bool empty() const { return m_queue.empty(); }

    /// Shows the window and starts typing the next line. The queue must not be empty.
    void messageWrite();
    bool isLineDone() const { return m_lineDone; }
    void finishLine();

    /// The arrow that says that the window waits for a tap.
    Node& page() const { return m_window->at("page"); }
    void messageEnable() { m_window->setVisible(true); }
    void messageDisible() { m_window->setVisible(false); }
    /// Empties the window and the queue.
    void messageClear();

private:
    Ref<Node> m_window;
    void lineDone();

    std::queue<TextList> m_queue;
    bool m_lineDone = true;
    Callback m_onLineDone;
};
