// A clipped column (or row) of items that scrolls under the finger and glides on after it.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class ListView : public Widget {
public:
    ListView();

    void setSize(Size size) override;
    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);
    /// The gap between items, and the one before the first and after the last.
    void setSpacing(float spacing, float padding = 0);
    /// Centres the items across the list; otherwise they lie against its left (or top) edge.
    void setCentered(bool centered);

    /// Adds `item` as a child after the last item. Give it its size first.
    template <std::derived_from<Node> T>
    T& append(T& item) {
        appendItem(item);
        return item;
    }
    /// Appends a plain widget of the row's size with the row inside it, so that the row may move within its place.
    Widget& appendWrapped(Node& row);
    /// Removing an item from its parent also takes it off the list.
    const std::vector<Node*>& items() const { return m_items; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// An index outside the list is a fault, and yields a stand-in.
    Node& item(int index) const;
    /// Removes every item and goes back to the start.
    void removeAllItems();

    /// How far the list is scrolled from its start, in points.
    float offset() const { return m_offset; }
    float maxOffset() const;
    /// These stop at the ends of the list. With 0 seconds they jump.
    void scrollTo(float offset, float seconds = 0);
    /// Brings the item to the middle of the list.
    void scrollToItem(int index, float seconds = 0);
    void scrollToEnd(float seconds = 0) { scrollTo(maxOffset(), seconds); }
    /// One turn of the mouse wheel.
    virtual void wheel(float distance);

    /// True from when a touch starts to scroll the list until that touch ends.
    bool isDragged() const { return m_dragged; }
    bool isMoving() const;

    void update(float seconds) override;

protected:
    void handleTouch(const Touch& touch) override;
    void childRemoved(Node& child) override;
    /// The finger has let go of a drag that scrolled by `distance` and moves at `velocity` points a second.
    virtual void dragEnded(float distance, float velocity);
    float viewLength() const { return lengthOf(size()); }

private:
    float lengthOf(Size size) const { return m_horizontal ? size.width : size.height; }
    void appendItem(Node& item);
    void placeItem(Node& item, float start);
    void layOut();
    void setOffset(float offset);
    void drag(const Touch& touch);

    std::vector<Node*> m_items;
    bool m_horizontal = false;
    bool m_centered = false;
    float m_spacing = 0;
    float m_padding = 0;
    float m_nextStart = 0;
    float m_offset = 0;

    bool m_dragged = false;
    float m_dragStartOffset = 0;
    float m_dragStartTravel = 0;
    float m_offsetLastFrame = 0;
    float m_velocity = 0;
};

/// A horizontal list of full-size pages that always comes to rest on one of them.
class PageView : public ListView {
public:
    PageView() { setHorizontal(true); }

    /// The page nearest to the middle.
    int currentPage() const;
    void wheel(float distance) override;

private:
    void dragEnded(float distance, float velocity) override;
};

}  // namespace engine
