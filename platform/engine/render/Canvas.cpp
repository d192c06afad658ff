/*
 * Turns a tree of nodes into one vertex list and a list of batches, in painting order. record
 * resets both and walks the tree; visit combines transform, tint and clip, and visitFamily calls
 * the node's draw between the children behind and those in front. The drawing methods end in
 * addQuad, which drops what lies outside the clip and extends the last batch where it can. m_clip,
 * m_shader and m_mask change during the walk, so they are restored or cleared along the way.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A quad that covers this share of the screen is worth a draw call of its own, if that may spare its blending.
constexpr float kBackdropShare = 0.1f;

// With premultiplied colours, light that hides nothing is simply a colour of alpha 0. So both kinds of blending use
// the same equation and share their batches.
Pixel vertexColor(Color color, Blend blend) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

/// The texture coordinates from the picture's bottom left corner; textures run top down, so the height is negative.
Rect textureArea(const Picture& picture) {
    // In a 100 x 200 texture, the rect {10, 20, 30, 40} gives x 0.1, y 60 / 200 = 0.3, width 0.3
    // and height -0.2, which puts the top at 0.1.
    const float width = picture.texture->width();
    const float height = picture.texture->height();
    const Rect& rect = picture.rect;
    return {rect.x / width, (rect.y + rect.height) / height, rect.width / width, -rect.height / height};
}

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

Rect wholePixels(const Rect& rect) {
    // Rounds the edges and not the size, so that areas sharing an edge still meet without a gap or
    // overlap.
    return between(std::round(rect.x), std::round(rect.y), std::round(rect.right()), std::round(rect.top()));
}

Rect around(const Rect& one, const Rect& other) {
    return between(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.right(), other.right()),
                   std::max(one.top(), other.top()));
}

}  // namespace

void Canvas::record(Node& root, const Rect& viewport, float pixelScale) {
    m_vertices.clear();
    m_batches.clear();
    m_toPixels = {pixelScale, 0, 0, pixelScale, viewport.x, viewport.y};
    m_frame = m_clip = wholePixels(viewport);
    m_backdropArea = viewport.width * viewport.height * kBackdropShare;
    visit(root, {});
}

void Canvas::visit(Node& node, const DrawState& inherited) {
    if (!node.isVisible() || node.isCulled()) return;
    const Color own = node.color();
    const Color tint = inherited.tint * Color(own.r, own.g, own.b, node.opacity());
    // The children's tints are multiplied by this one, so the whole family would be invisible.
    if (tint.a == 0) return;

    const DrawState state{inherited.transform * node.transform(), tint};
    const Rect outerClip = m_clip;
    // Starts again from the whole frame; the node's own clip may still narrow that.
    if (node.ignoresClips()) m_clip = m_frame;
    if (!node.clip() || narrowClip(*node.clip(), state)) visitFamily(node, state);
    m_clip = outerClip;
}

void Canvas::visitFamily(Node& node, const DrawState& state) {
    const auto& children = node.children();
    // Splits the children into those behind the node and those in front, which relies on their
    // being sorted by zOrder.
    const auto front = std::ranges::find_if(children, [](const Ref<Node>& child) { return child->zOrder() >= 0; });
    visitEach(children.begin(), front, state);
    node.draw(*this, state);
    // A shader used by the node must not reach its front children.
    m_shader.reset();
    if (!m_mask) return visitEach(front, children.end(), state);

    // Taken out of m_mask before the children are visited, as they pass through here too. The
    // front children are visited once per window, so not at all for an empty list.
    const std::vector<Rect> windows = *std::exchange(m_mask, std::nullopt);
    const Rect outerClip = m_clip;
    for (const Rect& window : windows) {
        if (narrowClip(window, state)) visitEach(front, children.end(), state);
        m_clip = outerClip;
    }
}

void Canvas::visitEach(Children first, Children last, const DrawState& state) {
    for (; first != last; ++first) visit(**first, state);
}

bool Canvas::narrowClip(const Rect& area, const DrawState& state) {
    // A turned area clips to its upright bounding box. Even on false m_clip stays narrowed, so
    // callers must restore it.
    m_clip = m_clip.intersection(wholePixels((m_toPixels * state.transform).bounds(area)));
    return !m_clip.isEmpty();
}

bool Canvas::canSee(const Rect& area, const DrawState& state) const {
    return !m_clip.intersection((m_toPixels * state.transform).bounds(area)).isEmpty();
}

Vec2 Canvas::snap(Vec2 point) const {
    const Vec2 pixel = m_toPixels.apply(point);
    // At scale 2 with the viewport at 0, 3.3 lies at pixel 6.6; it moves to 7 by adding 0.4 / 2,
    // giving 3.5.
    return point + (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / pixelScale();
}

void Canvas::drawPicture(const Picture& picture, const Rect& area, const DrawState& state, Blend blend) {
    if (picture) addRect(picture.texture, textureArea(picture), area, state.transform, vertexColor(state.tint, blend));
}

void Canvas::fillRect(const Rect& area, Color color, const DrawState& state, Blend blend) {
    addRect(nullptr, {}, area, state.transform, vertexColor(color * state.tint, blend));
}

void Canvas::drawQuad(const Picture& picture, const std::array<Corner, 4>& corners, Blend blend) {
    const Rect uv = picture ? textureArea(picture) : Rect();
    Quad quad;
    // No DrawState applies here: the corners' positions get only the scaling to pixels, and their
    // colours no tint.
    std::ranges::transform(corners, quad.begin(), [&](const Corner& corner) {
        return Vertex{m_toPixels.apply(corner.position),
                      {uv.x + uv.width * corner.spot.x, uv.y + uv.height * corner.spot.y},
                      vertexColor(corner.color, blend)};
    });
    addQuad(picture.texture, quad, false);
}

void Canvas::addRect(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& area,
                     const Transform& transform, Pixel color) {
    // Additive colours have alpha 0 too, so only one with no light at all is dropped.
    if (color == Pixel{}) return;
    const Transform place = m_toPixels * transform;
    addQuad(texture,
            {{{place.apply({area.x, area.y}), {uv.x, uv.y}, color},
              {place.apply({area.right(), area.y}), {uv.right(), uv.y}, color},
              {place.apply({area.right(), area.top()}), {uv.right(), uv.top()}, color},
              {place.apply({area.x, area.top()}), {uv.x, uv.top()}, color}}},
            place.b == 0 && place.c == 0);
}

void Canvas::addQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, bool upright) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    // The bounds are cut to the clip, but the vertices added below are not; the batch carries the
    // clip for them.
    const Rect bounds = m_clip.intersection(between(left, bottom, right, top));
    if (bounds.isEmpty()) return;

    // Corner 0 speaks for all, since only addRect can pass a true `upright`, and it gives the
    // corners one colour.
    const bool isBackdrop =
        upright && quad[0].color.a == 255 && !m_shader && bounds.width * bounds.height >= m_backdropArea;
    Batch* batch = m_batches.empty() ? nullptr : &m_batches.back();
    // Only the last batch is tried, because joining an earlier one would change the painting
    // order.
    if (batch && !isBackdrop && !batch->isBackdrop && batch->texture == texture && batch->shader == m_shader &&
        batch->clip == m_clip && batch->quadCount < kMaxBatchQuads) {
        batch->bounds = around(batch->bounds, bounds);
        ++batch->quadCount;
    } else {
        // Stores the index of the batch's first vertex, so this must come before the insertion
        // below.
        m_batches.push_back({texture, m_shader, m_clip, bounds, isBackdrop, m_vertices.size(), 1});
    }
    m_vertices.insert(m_vertices.end(), quad.begin(), quad.end());
}

}  // namespace engine
