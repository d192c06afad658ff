// What nodes draw on. It walks a tree and collects one frame's quads in batches, for a Renderer to submit.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

enum class Blend { Normal, Additive };

class Canvas {
public:
    /// A corner of a free-form quad.
    struct Corner {
        Vec2 position;  ///< In the design space.
        Vec2 spot;      ///< In the picture: (0, 0) is its bottom left, (1, 1) its top right.
        Color color;
    };

    /// Stretches the picture over `area` of the node's space, tinted by the state. A negative width mirrors it.
    void drawPicture(const Picture& picture, const Rect& area, const DrawState& state, Blend blend = Blend::Normal);
    /// Covers `area` of the node's space with `color`, tinted by the state.
    void fillRect(const Rect& area, Color color, const DrawState& state, Blend blend = Blend::Normal);
    /// The corners go round: bottom left, bottom right, top right, top left.
    void drawQuad(const Picture& picture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);

    /// For the rest of this node's draw(), pictures go through `shader`.
    void setShader(std::shared_ptr<const Shader> shader) { m_shader = std::move(shader); }
    /// From a node's draw(): the children in front of it show only inside these rectangles of its space.
    void maskChildren(std::vector<Rect> windows) { m_mask = std::move(windows); }

    /// Whether any of `area` of the node's space lies inside the screen and the clips.
    bool canSee(const Rect& area, const DrawState& state) const;
    /// Pixels per point.
    float pixelScale() const { return m_toPixels.a; }
    /// The nearest point of the design space that lies on the pixel grid.
    Vec2 snap(Vec2 point) const;

    /// In frame pixels from the bottom left.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// Quads that follow one another and can go in one draw call.
    struct Batch {
        std::shared_ptr<Texture> texture;  ///< Null for plain colour.
        std::shared_ptr<const Shader> shader;
        Rect clip;    ///< In whole frame pixels.
        Rect bounds;  ///< Around what it draws, inside the clip.
        /// One large upright quad at full opacity: unless its texture has holes, nothing behind it shows.
        bool isBackdrop = false;
        std::size_t firstVertex = 0;
        std::size_t quadCount = 0;
    };

    /// As many as 16-bit indices reach.
    static constexpr std::size_t kMaxBatchQuads = 16384;

    /// Starts afresh and draws the tree into `viewport` of the frame.
    void record(Node& root, const Rect& viewport, float pixelScale);
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    using Quad = std::array<Vertex, 4>;
    using Children = std::vector<Ref<Node>>::const_iterator;

    void visit(Node& node, const DrawState& inherited);
    void visitFamily(Node& node, const DrawState& state);
    void visitEach(Children first, Children last, const DrawState& state);
    /// Narrows the clip; false if nothing is left of it.
    bool narrowClip(const Rect& area, const DrawState& state);
    void addRect(const std::shared_ptr<Texture>& texture, const Rect& uv, const Rect& area, const Transform& transform,
                 Pixel color);
    void addQuad(const std::shared_ptr<Texture>& texture, const Quad& quad, bool upright);

    Transform m_toPixels;
    Rect m_frame;
    Rect m_clip;
    float m_backdropArea = 0;
    std::shared_ptr<const Shader> m_shader;
    std::optional<std::vector<Rect>> m_mask;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
};

}  // namespace engine
