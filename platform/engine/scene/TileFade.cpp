#include "engine/scene/TileFade.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// How many diagonals of tiles are growing at any moment.
constexpr float kFrontWidth = 4;

}  // namespace

void TileFade::reveal(float seconds) {
    m_progress = 0;
    run(act::tween(seconds, [this](float progress) { m_progress = progress; }));
}

float TileFade::growth(int column, int row) const {
    const int lastDiagonal = m_columns + m_rows - 2;
    const float front = m_progress * (lastDiagonal + kFrontWidth);
    return std::clamp((front - (lastDiagonal - column - row)) / kFrontWidth, 0.0f, 1.0f);
}

void TileFade::draw(Canvas& canvas, const DrawState&) {
    if (m_progress >= 1) return;
    const Size tile(size().width / m_columns, size().height / m_rows);
    std::vector<Rect> windows;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const Vec2 corner(column * tile.width, row * tile.height);
            const float grown = growth(column, row);
            if (grown == 1) {
                // The children are drawn once per window, so the whole tiles of a row share one.
                windows.emplace_back(corner, Size(size().width - corner.x, tile.height));
                break;
            }
            if (grown > 0)
                windows.emplace_back(corner + tile.half() * (1 - grown), Size(tile.width * grown, tile.height * grown));
        }
    }
    canvas.maskChildren(std::move(windows));
}

}  // namespace engine
