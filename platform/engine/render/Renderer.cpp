/*
 * Turns the scene into GL draw calls, one frame at a time. `render` records the tree into a
 * canvas, reads files and compiles programs ahead, plans the calls from front to back to pass over
 * hidden batches, and then submits them from back to front. The canvas, programs and textures
 * persist between frames in `Context`. The static `readAhead` does the recording and reading
 * without GL, and its result goes to the constructor for the first frame.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <ranges>

#include "engine/render/Canvas.h"
#include "engine/render/GpuPrograms.h"
#include "engine/render/GpuTextures.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Points into the canvas's batches, so it is valid only until the canvas records again.
struct DrawCall {
    const Canvas::Batch* batch;
    GLuint texture;
    bool opaque;
};

/// Compares by pixel centres, as the rasteriser does.
bool covers(const Rect& cover, const Rect& area) {
    // A pixel is drawn if its centre is inside. A cover starting at 0.4 still draws pixel 0, whose
    // centre is at 0.5, and rounds to 0, so it hides an area starting at 0.
    return std::round(cover.x) <= std::round(area.x) && std::round(cover.y) <= std::round(area.y) &&
           std::round(cover.right()) >= std::round(area.right()) && std::round(cover.top()) >= std::round(area.top());
}

// The same indices serve each batch, counting from its own first vertex. Quad 1 gives 4, 5, 6, 4,
// 6, 7. The last of the 16384 quads ends at 65535, the highest a `GLushort` holds.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(Canvas::kMaxBatchQuads * 6);
    for (std::size_t quad = 0; quad < Canvas::kMaxBatchQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    return indices;
}

// Moves the attributes to a batch's first vertex, as ES 2 draw calls take no base vertex. The
// offsets count from the start of the bound array buffer, so `prepare` must have bound it. Colour
// bytes are normalised: 255 reaches the shader as 1.0.
void pointAtVertices(std::size_t first) {
    using Vertex = Canvas::Vertex;
    const auto point = [first](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(first * sizeof(Vertex) + offset));
    };
    point(GpuPrograms::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(GpuPrograms::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(GpuPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// Visits the batches from the front, and passes over those that a batch in front hides. `visit` says whether its
/// batch hides what lies behind it.
void visitFromTheFront(const std::vector<Canvas::Batch>& batches, const auto& visit) {
    // Each backdrop is tested by itself, so a batch hidden only by two of them together is still
    // visited.
    std::vector<Rect> backdrops;
    for (const Canvas::Batch& batch : std::views::reverse(batches)) {
        if (std::ranges::any_of(backdrops, [&](const Rect& cover) { return covers(cover, batch.bounds); })) continue;
        if (visit(batch)) backdrops.push_back(batch.bounds);
    }
}

/// What a frame is about to draw, taking backdrops to be opaque, as nearly all are.
std::vector<const Canvas::Batch*> batchesInView(const Canvas& canvas) {
    std::vector<const Canvas::Batch*> batches;
    visitFromTheFront(canvas.batches(), [&](const Canvas::Batch& batch) {
        batches.push_back(&batch);
        return batch.isBackdrop;
    });
    return batches;
}

// A texture may appear here several times; `decodeAhead` skips the repeats.
std::vector<std::shared_ptr<Texture>> picturesOf(const std::vector<const Canvas::Batch*>& batches) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Canvas::Batch* batch : batches) {
        if (batch->texture) pictures.push_back(batch->texture);
    }
    return pictures;
}

}  // namespace

struct Renderer::Context {
    Canvas canvas;
    GpuPrograms programs;
    GpuTextures textures;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;

    void readAhead();
    std::vector<DrawCall> planCalls();
    void prepare(PixelSize frame);
    void submit(const DrawCall& call);
};

// Without a GPU every full-screen layer costs milliseconds, so the batches are looked at from the front: what an
// opaque backdrop hides is neither drawn nor decoded.
std::vector<DrawCall> Renderer::Context::planCalls() {
    std::vector<DrawCall> calls;
    visitFromTheFront(canvas.batches(), [&](const Canvas::Batch& batch) {
        // Uploads while planning, before anything is submitted. A texture's opacity is known only
        // once it is resident, and it decides whether the batches behind are visited at all.
        const GpuTextures::Resident* texture = batch.texture ? &textures.use(batch.texture) : nullptr;
        const bool opaque = batch.isBackdrop && (!texture || texture->opaque);
        calls.push_back({&batch, texture ? texture->handle : 0, opaque});
        return opaque;
    });
    // Blending needs the back drawn first, but the calls were gathered from the front.
    std::ranges::reverse(calls);
    return calls;
}

// Reading the files is most of the first frame of a screen, and the files can be read side by side, while the new
// programs compile. What shows through a backdrop that is not opaque is read alone, later.
void Renderer::Context::readAhead() {
    const std::vector<const Canvas::Batch*> inView = batchesInView(canvas);
    std::vector<const Canvas::Batch*> newPrograms;
    std::ranges::copy_if(inView, std::back_inserter(newPrograms), [&](const Canvas::Batch* batch) {
        return programs.isNew(batch->shader.get(), batch->texture != nullptr);
    });
    // Stays empty if there is nothing to compile, which `decodeAhead` allows for. Otherwise it
    // runs on this thread, the one with the GL context, and inside that call, so capturing locals
    // by reference holds. Repeated batches do no harm, as a program is linked once.
    std::function<void()> compile;
    if (!newPrograms.empty()) {
        compile = [&] {
            for (const Canvas::Batch* batch : newPrograms)
                programs.prepare(batch->shader.get(), batch->texture != nullptr);
        };
    }
    textures.decodeAhead(picturesOf(inView), kMostPictureReaders, compile);
}

void Renderer::Context::prepare(PixelSize frame) {
    glViewport(0, 0, frame.width, frame.height);
    // The scissor also limits `glClear`, so it is off until the whole frame is cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Expects colours already multiplied by their alpha. Half-transparent white is 0.5 in all four
    // channels and leaves half of what is behind; a colour with alpha 0 is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    programs.beginFrame(frame.width, frame.height);

    const auto& vertices = canvas.vertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The whole frame's vertices go up once, and each batch then draws its own range of them.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Canvas::Vertex), vertices.data(), GL_STREAM_DRAW);
    for (const GLuint attribute : {GpuPrograms::kPosition, GpuPrograms::kUv, GpuPrograms::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Renderer::Context::submit(const DrawCall& call) {
    const Canvas::Batch& batch = *call.batch;
    if (batch.shader) {
        programs.use(*batch.shader);
    } else if (batch.texture) {
        programs.useTextured();
    } else {
        programs.useSolid();
    }
    if (batch.texture) glBindTexture(GL_TEXTURE_2D, call.texture);
    // An opaque backdrop replaces what is behind it, so it can skip blending.
    call.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
    pointAtVertices(batch.firstVertex);
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
}

Renderer::Pictures Renderer::readAhead(const Director& director) {
    if (director.frameSize().isEmpty()) return {};
    Canvas canvas;
    canvas.record(director.root(), director.viewport(), director.pixelScale());
    // Never gets a resident, so neither its use nor its destructor calls GL.
    GpuTextures textures;
    textures.beginFrame(director.pixelScale());
    // While the GL driver loads, a new thread would wait for the loader to be done with it.
    textures.decodeAhead(picturesOf(batchesInView(canvas)), 1);
    return textures.takePictures();
}

// Needs a current GL context. The index buffer is filled once here, as its contents do not depend
// on the frame.
Renderer::Renderer(Pictures firstFrame) : m_context(std::make_unique<Context>()) {
    m_context->textures.adopt(std::move(firstFrame));
    glGenBuffers(1, &m_context->vertexBuffer);
    glGenBuffers(1, &m_context->indexBuffer);
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_context->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

// The context must still be current: after the buffers, destroying `m_context` deletes the
// programs and textures.
Renderer::~Renderer() {
    glDeleteBuffers(1, &m_context->vertexBuffer);
    glDeleteBuffers(1, &m_context->indexBuffer);
}

void Renderer::render(const Director& director) {
    // Stored before the early return, so `readPixels` follows the latest size even if it is empty.
    m_frame = {static_cast<int>(director.frameSize().width), static_cast<int>(director.frameSize().height)};
    if (director.frameSize().isEmpty()) return;

    Context& context = *m_context;
    context.canvas.record(director.root(), director.viewport(), director.pixelScale());
    context.textures.beginFrame(director.pixelScale());
    context.readAhead();
    const std::vector<DrawCall> calls = context.planCalls();
    context.prepare(m_frame);
    m_stats = {};
    for (const DrawCall& call : calls) {
        context.submit(call);
        ++m_stats.drawCalls;
        m_stats.quads += call.batch->quadCount;
    }
    // Left on, it would confine later clears to the last batch's clip.
    glDisable(GL_SCISSOR_TEST);
    // Comes after the last draw, since it may delete textures. The canvas still holds this frame's
    // batches and so their textures, which therefore do not count as unreferenced yet.
    context.textures.endFrame();
    m_stats.textureBytes = context.textures.bytes();
}

Bitmap Renderer::readPixels() const {
    Bitmap frame(m_frame.width, m_frame.height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 swaps with
    // 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < frame.height / 2; ++y) {
        std::swap_ranges(&frame.at(0, y), &frame.at(0, y) + frame.width, &frame.at(0, frame.height - 1 - y));
    }
    // Makes the image opaque whatever alpha the framebuffer held.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

}  // namespace engine
