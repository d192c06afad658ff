// What the scene graph costs over the same quads drawn by hand.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "desktop/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Bench.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSpriteSide = 64;
// These cover the whole screen, so every pixel is blended at least three times, and a frame holds
// 3 + 500 = 503 quads.
constexpr int kLayers = 3;
constexpr int kSprites = 500;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 150;

constexpr Rect kScreen(0, 0, kWidth, kHeight);
constexpr Rect kSpriteSource(0, 0, kSpriteSide, kSpriteSide);

/// Translucent all over, so that the renderer can skip nothing and both sides fill the same pixels.
Bitmap artwork() {
    Bitmap bitmap(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The colours stay below the alpha of 200, as premultiplied colour must, because the
            // bare side blends with GL_ONE. The pixel at (450, 10) gets red 50 and green 10.
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x % 200), static_cast<std::uint8_t>(y % 200), 90, 200};
        }
    }
    return bitmap;
}

Vec2 spritePosition(int sprite, int frame) {
    // The moduli, 576 and 1072, keep each sprite wholly on the screen. Sprite 20 in frame 10 gets
    // 770 % 576 = 194 and 1840 % 1072 = 768. Both scenes take their positions from here, so they
    // move alike.
    return {(sprite * 37 + frame * 3) % (kWidth - kSpriteSide), (sprite * 91 + frame * 2) % (kHeight - kSpriteSide)};
}

// It works on the shared Director and shuts it down at the end, so the lifetimes of two such
// scenes must not overlap.
class NodeScene {
public:
    NodeScene() {
        const Picture picture = Picture::whole(std::make_shared<Texture>(artwork()));
        auto& scene = create<Layer>();
        m_director.setDesignSize(kScreen.size());
        m_director.setFrameSize(kScreen.size());
        m_director.runScene(scene);
        for (int index = 0; index < kLayers + kSprites; ++index) {
            auto& sprite = scene.add(create<Sprite>());
            // With a zero anchor the position means the sprite's corner, the point from which
            // addQuad() measures too.
            sprite.setAnchor({});
            sprite.setPicture(index < kLayers ? picture : picture.part(kSpriteSource));
            // Only the small sprites are kept for draw() to move; the layers stay where they are.
            if (index >= kLayers) m_sprites.push_back(&sprite);
        }
    }
    // The body runs before the members are destroyed, so the director is shut down while the
    // renderer still exists.
    ~NodeScene() { Director::shutDown(); }

    void draw(int frame) {
        for (int index = 0; index < kSprites; ++index) m_sprites[index]->setPosition(spritePosition(index, frame));
        m_director.tick(1.0f / 60);
        m_renderer.render(m_director);
        // Waits until the GPU is done; otherwise the time taken around draw() would cover little
        // more than the queuing of commands.
        glFinish();
    }

    Bitmap pixels() const { return m_renderer.readPixels(); }

private:
    Director& m_director = Director::instance();
    Renderer m_renderer;
    std::vector<Sprite*> m_sprites;
};

/// Its objects go with the context.
class BareScene {
public:
    BareScene() {
        attach(GL_VERTEX_SHADER,
               "attribute vec4 corner; attribute vec4 color; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; tint = color; }");
        attach(GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv; varying vec4 tint;"
               "void main() { gl_FragColor = texture2D(picture, uv) * tint; }");
        // A bound location takes effect at the next link, so these calls must precede it. draw()
        // counts on 0 and 1.
        glBindAttribLocation(m_program, 0, "corner");
        glBindAttribLocation(m_program, 1, "color");
        glLinkProgram(m_program);

        glGenBuffers(1, &m_buffer);
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        // The default filter wants mipmaps, and GL ES 2 lets a texture whose sides are not powers
        // of two only clamp. Without these three settings the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The bitmap is a temporary that lives until this call ends, which is enough because GL
        // copies the pixels.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, artwork().pixels.data());
    }

    void draw(int frame) {
        m_corners.clear();
        // Blending depends on order, so the layers come first here as they do among the nodes.
        for (int layer = 0; layer < kLayers; ++layer) addQuad(kScreen);
        for (int index = 0; index < kSprites; ++index) addQuad({spritePosition(index, frame), kSpriteSource.size()});

        // The other scene's renderer works in the same context between two calls, so the state is
        // set anew in each frame.
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, m_corners.size() * sizeof(Corner), m_corners.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        // With a buffer bound, the pointers are offsets into it: four floats from 0, then the
        // colour, whose bytes are normalised so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                              reinterpret_cast<const void*>(offsetof(Corner, color)));
        glDrawArrays(GL_TRIANGLES, 0, m_corners.size());
        glFinish();
    }

private:
    struct Corner {
        float x, y, u, v;
        Color color;
    };

    void attach(GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_program, shader);
    }

    /// Shows the top left of the texture at its own size.
    void addQuad(const Rect& area) {
        // Two triangles that share the diagonal from (0, 0) to (1, 1), so 503 quads make 3018
        // corners.
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Pixels become clip coordinates from -1 to 1: the right edge of a sprite at x = 0
            // lies at 64 * 2 / 640 - 1 = -0.8. The v axis is turned over, since the first row of
            // the bitmap is at v = 0 but belongs at the top.
            m_corners.push_back({(area.x + corner.x * area.width) * 2 / kWidth - 1,
                                 (area.y + corner.y * area.height) * 2 / kHeight - 1, corner.x * area.width / kWidth,
                                 (1 - corner.y) * area.height / kHeight, kWhite});
        }
    }

    GLuint m_program = glCreateProgram();
    GLuint m_buffer = 0;
    GLuint m_texture = 0;
    std::vector<Corner> m_corners;
};

// A ratio means something only if both sides do the same work. They share one surface, so the
// nodes' picture is copied out before the bare quads are drawn over it.
void checkSamePicture(NodeScene& nodes, BareScene& bare) {
    nodes.draw(0);
    const Bitmap drawn = nodes.pixels();
    bare.draw(0);
    // Leaves room for rounding: red off by 3 and green by 4 makes 7 and passes, 4 and 4 does not.
    // Blue and alpha are not compared.
    const auto alike = [](Pixel one, Pixel other) { return std::abs(one.r - other.r) + std::abs(one.g - other.g) < 8; };
    if (!std::ranges::equal(drawn.pixels, nodes.pixels().pixels, alike)) {
        throw std::runtime_error("the nodes and the bare quads do not draw the same picture");
    }
}

double renderVersusBareGl() {
    std::string error;
    // Opened before the scenes and so destroyed after them. BareScene calls GL as early as its
    // member initialisers, which needs a current context.
    const auto window = desktop::Window::openOffscreen({kWidth, kHeight}, error);
    if (!window) throw std::runtime_error(error);
    NodeScene nodes;
    BareScene bare;
    checkSamePicture(nodes, bare);

    // Frame by frame in turns, so that whatever else the machine is doing weighs on both alike.
    std::vector<double> ratios;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        const double withNodes = bench::milliseconds([&] { nodes.draw(frame); });
        const double byHand = bench::milliseconds([&] { bare.draw(frame); });
        // Each ratio pairs two neighbouring draws of the same frame number: 4.6 ms against 4 ms
        // gives 1.15. The first ten pairs are drawn but not counted.
        if (frame >= kWarmUpFrames) ratios.push_back(withNodes / byHand);
    }
    return bench::median(ratios);
}

const bench::Figure kRenderVersusBareGl("render_vs_bare_gl", 1.15, renderVersusBareGl);

}  // namespace
