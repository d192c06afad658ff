/*
 * Types queued lines into a list, one for each call of messageWrite. attach must come first, as
 * the other window calls go through m_window. A line ends through lineDone, whether its typing ran
 * out or finishLine cut it short, and that tells the owner.
 */
#include "Game/Training/TraningMessages.h"

#include <utility>

#include "System/Effects.h"
#include "System/Popup.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kFontSize = 30;
constexpr float kLetterSeconds = 0.04f;
constexpr int kMostLines = 7;

}  // namespace

void TraningMessages::attach(Node& window, Callback onLineDone) {
    m_window = window;
    m_onLineDone = std::move(onLineDone);
    setUpDownAnimeStart(page(), 25, 1);
}

void TraningMessages::messagePush(const std::string& text, Se se, Color color) {
    // The text is passed twice so that the coloured part covers the whole line.
    m_queue.push({text, text, color, se});
}

void TraningMessages::messageWrite() {
    messageEnable();
    const TextList line = std::move(m_queue.front());
    m_queue.pop();
    m_lineDone = false;

    auto& list = m_window->at<ListView>("list");
    auto& row = create<Widget>();
    const auto onTyped = [this] { lineDone(); };
    Text& label = textDescription(row, line.text, kFontSize, onTyped, kLetterSeconds);
    label.setTextColor(engine::kBlack);
    label.setBox({list.size().width, 0});
    label.setY(label.size().height);
    row.setSize(label.size());
    changeLabelColor(label, line.colorText, line.color);
    playSe(line.se);

    list.append(row);
    // The eighth line pushes out the oldest, so seven stay.
    if (list.itemCount() > kMostLines) list.item(0).removeFromParent();
    list.scrollToEnd();
}

void TraningMessages::finishLine() {
    const auto& rows = m_window->at<ListView>("list").items();
    if (!rows.empty()) textDescriptionEnd(*rows.back());
    lineDone();
}

void TraningMessages::lineDone() {
    // A tap and the end of typing may both arrive for one line; the exchange lets only the first
    // call back.
    if (std::exchange(m_lineDone, true)) return;
    if (m_onLineDone) m_onLineDone();
}

void TraningMessages::messageClear() {
    m_window->at<ListView>("list").removeAllItems();
    m_queue = {};
    // Marks the line as done, so that a late call of lineDone tells the owner nothing.
    m_lineDone = true;
}
