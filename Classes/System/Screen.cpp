/*
 * Loads and animates a screen's layout and hands its removal to the screen host. loadMenu must
 * come before playMenu, which needs both the "menu" child and the remembered file name.
 */
#include "System/Screen.h"

#include "System/ScreenHost.h"
#include "engine/ui/ListView.h"

void Screen::close() {
    screenHost().removeNode(*this);
}

Node& Screen::loadMenu(const std::string& file) {
    m_layoutFile = file;
    removeChild("menu");
    Node& root = add(loadLayout(file), "menu");
    setSize(root.size());
    scheduleUpdate();
    return root;
}

Timeline& Screen::playMenu(const std::string& animation, Loop loop, Callback onEnd) {
    return playTimeline(menu(), m_layoutFile, animation, loop, std::move(onEnd));
}

Node& appendStaggeredRow(ListView& list, const std::string& file, float gap) {
    Node& row = loadLayout(file);
    row.setName("line");
    playSe(Se::ListRow);
    // The count is taken before appending: the first row starts at once, the third after two gaps.
    row.after(gap * static_cast<float>(list.itemCount()), [&row, file] { playTimeline(row, file, "start"); });
    list.appendWrapped(row);
    return row;
}
