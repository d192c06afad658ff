/*
 * Draws a picture as a node, whole, cut to a share of its width or stretched in nine slices, and
 * animates it through a list of names. setTexture() loads by name and hands over to setPicture(),
 * which also sets the size unless one was fixed. draw() then picks one of the three ways from the
 * insets and the fill.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Canvas.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

/// The four edges of three slices along `length`. Margins that do not fit shrink alike.
std::array<float, 4> sliceEdges(float length, float first, float last) {
    // Margins 20 and 30 on a length of 100 give 0, 20, 70, 100. On 25 they halve to 10 and 15, and
    // the middle slice is empty.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

void drawSliced(Canvas& canvas, const Picture& picture, const Insets& insets, Size size, const DrawState& state,
                Blend blend) {
    const auto sourceX = sliceEdges(picture.rect.width, insets.left, insets.right);
    const auto sourceY = sliceEdges(picture.rect.height, insets.top, insets.bottom);
    const auto x = sliceEdges(size.width, insets.left, insets.right);
    const auto y = sliceEdges(size.height, insets.top, insets.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                              sourceY[row + 1] - sourceY[row]);
            // Rows count from the picture's top but the area's y from the bottom, hence the
            // subtraction.
            const Rect area(x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]);
            if (!area.isEmpty()) canvas.drawPicture(picture.part(source), area, state, blend);
        }
    }
}

class FrameAnimation : public IntervalAction {
public:
    FrameAnimation(std::vector<std::string> pictures, float secondsEach, bool restore)
        : IntervalAction(secondsEach * pictures.size()), m_pictures(std::move(pictures)), m_restore(restore) {}

private:
    void begin(Node& node) override {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node)) m_before = sprite->textureName();
    }

    void apply(Node& node, float progress) override {
        if (m_pictures.empty()) return;
        // Progress 1 would index one past the end, so it is held to the last picture. Of four
        // pictures, 0.6 gives 2.4 and shows index 2.
        show(node, m_pictures[std::min<std::size_t>(progress * m_pictures.size(), m_pictures.size() - 1)]);
    }

    void finish(Node& node) override {
        if (m_restore) show(node, m_before);
    }

    static void show(Node& node, const std::string& picture) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(picture);
    }

    std::vector<std::string> m_pictures;
    bool m_restore;
    std::string m_before;
};

}  // namespace

Sprite::Sprite() {
    setAnchor(kCenter);
}

Sprite::Sprite(const std::string& name) : Sprite() {
    setTexture(name);
}

void Sprite::setTexture(const std::string& name) {
    // An empty name must go on, since setPicture() leaves the name empty while a picture shows.
    if (name == m_textureName && !name.empty()) return;
    setPicture(name.empty() ? Picture() : Picture::load(name));
    // Set last, because setPicture() clears it.
    m_textureName = name;
}

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    m_textureName.clear();
    if (!m_hasFixedSize) Widget::setSize(m_picture.size());
}

void Sprite::setFixedSize(Size size) {
    m_hasFixedSize = true;
    Widget::setSize(size);
}

void Sprite::setFill(float fraction) {
    // Written so that NaN becomes 0 as well as negative numbers.
    m_fill = fraction > 0 ? std::min(fraction, 1.0f) : 0;
}

void Sprite::draw(Canvas& canvas, const DrawState& state) {
    const Size whole = size();
    const Size shown(whole.width * m_fill, whole.height);
    if (!m_picture || shown.isEmpty()) return;
    if (m_shader) canvas.setShader(m_shader->prepareDraw());

    DrawState placed = state;
    // Maps x to width - x, using the whole width: a fill of 0.3 on 100 moves from 0–30 to 70–100.
    if (m_flipX) placed.transform = state.transform * Transform{-1, 0, 0, 1, whole.width, 0};
    const Blend blend = m_additive ? Blend::Additive : Blend::Normal;
    if (m_insets != Insets{}) {
        drawSliced(canvas, m_picture, m_insets, shown, placed, blend);
    } else if (m_fill < 1) {
        // Cuts the source by the same share as the area, so what remains keeps its scale.
        const Rect kept(0, 0, m_picture.rect.width * m_fill, m_picture.rect.height);
        canvas.drawPicture(m_picture.part(kept), {{}, shown}, placed, blend);
    } else {
        canvas.drawPicture(m_picture, {{}, whole}, placed, blend);
    }
}

ActionRef act::frames(std::vector<std::string> pictures, float secondsEach, bool restore) {
    return create<FrameAnimation>(std::move(pictures), secondsEach, restore);
}

}  // namespace engine
