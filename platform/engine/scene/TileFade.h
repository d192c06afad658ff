// Shows its children tile by tile, sweeping from the top right corner to the bottom left.
// The tiles divide its own size, which is the screen's at first.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class TileFade : public Layer {
public:
    TileFade(int columns, int rows) : m_columns(columns), m_rows(rows) {}

    /// Hides the children and brings them in over `seconds`.
    void reveal(float seconds);

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    /// From 0 for a hidden tile to 1 for a whole one.
    float growth(int column, int row) const;

    int m_columns;
    int m_rows;
    float m_progress = 1;
};

}  // namespace engine
