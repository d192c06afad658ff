/*
 * Draws small scenes into an offscreen window and judges them by the pixels read back, by the
 * renderer's statistics and by the faults recorded. A test writes its pictures, adds nodes to the
 * shared scene and calls render(), which replaces the one frame that at() and count() look into.
 * Whatever changes after that call is not seen until the next one. The scene is kept when a window
 * of another size is opened, so the same nodes can be compared at two densities.
 */
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <cstdio>  // The JPEG library uses FILE without including it.

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "desktop/Window.h"
#include "engine/render/Shader.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileFade.h"
#include "engine/text/Text.h"
#include "tests/support/DrawingTest.h"
#include "tools/bake/Pixels.h"

using namespace engine;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kLit{255, 255, 255, 255};
constexpr Pixel kUnlit{0, 0, 0, 255};
// The design is as large as the first window, so there one design unit is one pixel and areas can
// be written as pixel counts.
constexpr Rect kScreen(0, 0, 100, 100);

// Adds up the differences of the three colours and allows 6 in all, for rounding and JPEG loss:
// {125, 2, 1} passes for {128, 0, 0}, being 3 + 2 + 1 away. Alpha is not compared.
MATCHER_P(Is, expected, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 6;
}

/// A picture in print's inks, four bytes a pixel, as a prepress tool saves it: with Adobe's marker the bytes are the
/// inks inverted.
std::string encodeInks(int width, int height, const std::vector<std::array<JSAMPLE, 4>>& inks, bool adobe) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // Starting from null and zero makes the library allocate the buffer and enlarge it as needed.
    // The buffer then belongs to the caller.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that has to be set before.
    jpeg_set_defaults(&encoder);
    jpeg_set_colorspace(&encoder, JCS_CMYK);
    // Must follow the choice of colour space, which sets this flag itself and would overwrite it.
    encoder.write_Adobe_marker = adobe;
    jpeg_set_quality(&encoder, 100, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    while (encoder.next_scanline < encoder.image_height) {
        // The inks lie row after row, so with a width of 16 row 3 starts at element 48. The
        // library asks for a mutable pointer but only reads the row.
        auto* row = const_cast<JSAMPLE*>(inks[encoder.next_scanline * width].data());
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The size is final only after the compression is finished. Destroying the encoder does not
    // release the buffer, so it is copied and then freed by hand.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

// Gives each test a 100 by 100 design, a plain white picture and a window with its renderer.
class RendererTest : public DrawingTest {
protected:
    void SetUp() override {
        director.setDesignSize(kScreen.size());
        scene.setSize(kScreen.size());
        write("white.png", Bitmap(4, 4, kLit));
        openWindow(100, 100);
    }

    void openWindow(int width, int height) {
        // The old renderer goes while its window still stands, and the new one is made only when
        // the new window exists.
        renderer.reset();
        window.reset();
        std::string error;
        window = desktop::Window::openOffscreen({width, height}, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<Renderer>();
        director.setFrameSize({width, height});
    }

    // Puts the bottom left corner of the sprite at the area's origin and stretches the picture to
    // the area's size. With the white picture, the tint is the colour that appears.
    Sprite& show(Node& parent, const Rect& area, Color color = kWhite, const std::string& picture = "white.png") {
        auto& sprite = parent.add(create<Sprite>(picture));
        sprite.setAnchor({});
        sprite.setPosition(area.origin());
        sprite.setFixedSize(area.size());
        sprite.setColor(color);
        return sprite;
    }

    void render() {
        renderer->render(director);
        frame = renderer->readPixels();
    }

    /// From the bottom left.
    Pixel at(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
    // Counts exact matches, without the tolerance of Is, so blended edge pixels are left out.
    long count(Pixel color) const { return std::ranges::count(frame.pixels, color); }

    // Declared before the renderer, so that it is destroyed after it.
    std::unique_ptr<desktop::Window> window;
    std::unique_ptr<Renderer> renderer;
    Bitmap frame;
};

}  // namespace

TEST_F(RendererTest, OrdersTintsAndClipsChildren) {
    auto& parent = show(scene, {10, 10, 20, 20}, {255, 0, 0});
    // Overlaps its parent from x 20 to 30. The negative order puts it behind, so the pixel at (25,
    // 15) stays red.
    show(parent, {10, 0, 20, 20}, kBlack).setZOrder(-1);
    // White itself, but tinted by its red parent. Half opaque over black, it gives a red of 128.
    show(parent, {40, 0, 10, 10}).setOpacity(128);

    auto& clipped = scene.add(create<Node>());
    clipped.setPosition({0, 50});
    clipped.setClip(Rect(10, 10, 30, 30));
    auto& inner = clipped.add(create<Node>());
    // The clips intersect. The outer one spans x 10 to 40 and y 60 to 90 on the screen, the inner
    // one starts at x 20, and 20 by 30 pixels remain.
    inner.setClip(Rect(20, 0, 80, 80));
    show(inner, kScreen, {0, 255, 0});
    show(inner, {60, 0, 10, 10});
    render();

    EXPECT_THAT(at(25, 15), Is(kRed));
    EXPECT_THAT(at(55, 15), Is(Pixel{128, 0, 0}));
    EXPECT_EQ(count(kGreen), 20 * 30);
    EXPECT_THAT(at(20, 60), Is(kGreen));
    // Five sprites were added, but the last lies at x 60, wholly outside the clip, and costs no
    // quad.
    EXPECT_EQ(renderer->stats().quads, 4u);
}

TEST_F(RendererTest, ABackingThatDrawsPastClipsCoversTheFrameWhileItsSiblingsStayClipped) {
    auto& clipped = scene.add(create<Node>());
    clipped.setClip(Rect(20, 0, 60, 100));
    auto& dialog = clipped.add(create<Node>());
    show(dialog, kScreen, {0, 0, 255}).setIgnoresClips(true);
    show(dialog, kScreen, {0, 255, 0}).setZOrder(1);
    render();

    EXPECT_EQ(count(kGreen), 60 * 100);
    // Green covers x 20 to 80. Blue shows in the 20 columns on either side, where a clipped
    // backing would have left nothing.
    EXPECT_EQ(count(kBlue), 40 * 100);
}

TEST_F(RendererTest, StretchedEdgesHaveNoDarkFringe) {
    // Only the middle pixel is set. Stretching blends it with its empty neighbours, and their
    // colour must not darken the white beneath.
    Bitmap dot(3, 3);
    dot.at(1, 1) = kLit;
    write("dot.png", dot);
    show(scene, kScreen);
    show(scene, kScreen, kWhite, "dot.png");
    render();
    EXPECT_THAT(frame.pixels, testing::Each(Is(kLit)));
}

TEST_F(RendererTest, AdditiveLightAddsWithinOneBatch) {
    show(scene, {0, 0, 20, 20}, {100, 0, 200});
    show(scene, {0, 0, 20, 20}, {100, 50, 0}).setAdditive(true);
    render();
    // Channel by channel 100 + 100, 0 + 50 and 200 + 0.
    EXPECT_THAT(at(5, 5), Is(Pixel{200, 50, 200}));
    // The plain sprite and the additive one must share a single call, so the blending may not
    // depend on a change of state between them.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(RendererTest, SkipsOnlyWhatAnOpaquePictureHides) {
    // The pixels are premultiplied: 128 of blue at an alpha of 128 is full blue at half opacity.
    write("veil.png", Bitmap(4, 4, {0, 0, 128, 128}));
    show(scene, {0, 0, 20, 20}, {255, 0, 0});
    auto& cover = show(scene, kScreen, {0, 255, 0});
    render();
    // The cover is opaque and fills the screen, so the red sprite under it is not drawn at all.
    EXPECT_EQ(renderer->stats().quads, 1u);

    cover.setOpacity(128);
    render();
    // Red keeps 255 - 128 = 127 of its light. Had it been skipped as before, the first channel
    // would be 0.
    EXPECT_THAT(at(5, 5), Is(Pixel{127, 128, 0}));

    cover.removeFromParent();
    // Now the node is opaque and the picture is not, so the renderer has to look at the picture's
    // own alpha too.
    show(scene, kScreen, kWhite, "veil.png");
    render();
    EXPECT_THAT(at(5, 5), Is(Pixel{127, 0, 128}));
}

TEST_F(RendererTest, SlicesFlipsAndCutsPictures) {
    Bitmap card(12, 12, kBlue);
    // Fills the 3 by 3 block at the top left of the card, inside the 4 pixel inset.
    for (int index = 0; index < 9; ++index) card.at(index % 3, index / 3) = kRed;
    write("card.png", card);
    auto& sprite = show(scene, kScreen, kWhite, "card.png");
    sprite.setInsets({4, 4, 4, 4});
    render();
    // The corner slices keep their size while the rest is stretched, so nine red pixels are still
    // nine.
    EXPECT_EQ(count(kRed), 9);
    EXPECT_THAT(at(1, 98), Is(kRed));

    sprite.setFlipX(true);
    // A quarter of the width remains, 25 columns. The flip moves them to the right edge together
    // with the red corner, which leaves 75 columns unlit.
    sprite.setFill(0.25f);
    render();
    EXPECT_THAT(at(98, 98), Is(kRed));
    EXPECT_EQ(count(kUnlit), 75 * 100);
}

TEST_F(RendererTest, ADenseScreenIsLetterboxedAndGetsTheDensePicture) {
    write("logo.png", Bitmap(4, 4, kRed));
    write("logo@2x.png", Bitmap(8, 8, kGreen));
    // Wider than the design by 50 on each side, so it would spill into the bars if nothing stopped
    // it.
    show(scene, {-50, 0, 200, 100}, kWhite, "logo.png");
    render();
    EXPECT_EQ(count(kRed), 100 * 100);

    // The scale is the smaller of 300 / 100 and 200 / 100. The design takes 200 by 200 pixels in
    // the middle, with bars 50 wide, so column 49 is dark and column 50 is the first lit one.
    openWindow(300, 200);
    render();
    EXPECT_EQ(count(kGreen), 200 * 200);
    EXPECT_THAT(at(49, 100), Is(kUnlit));
    EXPECT_THAT(at(50, 100), Is(kGreen));
}

TEST_F(RendererTest, TextIsSharpAndItsOutlineNeverCoversALetter) {
    auto& text = scene.add(create<Text>("萌え", 40));
    // Off the pixel grid on purpose: letters drawn at fractional places would be blurred and have
    // fewer solid pixels.
    text.setPosition({50.3f, 50.4f});
    text.setColor({255, 0, 0});
    render();
    const long filled = count(kRed);
    EXPECT_GT(filled, 500);

    text.setOutline({0, 0, 255}, 8);
    render();
    // The same number of solid red pixels as without the outline: the blue lies under every
    // letter, its neighbour's outline included.
    EXPECT_EQ(count(kRed), filled);
    EXPECT_GT(count(kBlue), filled);

    // Merely enlarged, the letters would have four times as many solid pixels; drawn afresh, they have more.
    openWindow(200, 200);
    render();
    EXPECT_GT(count(kRed), filled * 4.2);

    // Hides the first letter and recolours the second. The pixel at (50, 100) lies in the first
    // letter's half, so its outline must have gone too.
    text.setLetterOpacity(0, 0);
    text.setLetterColor(1, {0, 255, 0});
    render();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_GT(count(kGreen), 500);
    EXPECT_THAT(at(50, 100), Is(kUnlit));
}

// The letters of the first screens share a short first page; a tall letter goes on a whole one.
TEST_F(RendererTest, LettersOfEverySizeFindRoomInTheAtlas) {
    // At four pixels a unit the small letter is about 40 pixels high and the tall one about 280.
    openWindow(400, 400);
    auto& small = scene.add(create<Text>("萌", 10));
    small.setPosition({20, 80});
    small.setColor({0, 255, 0});
    auto& tall = scene.add(create<Text>("■", 70));
    tall.setPosition({50, 40});
    tall.setColor({255, 0, 0});
    render();
    EXPECT_GT(count(kGreen), 200);
    EXPECT_GT(count(kRed), 180 * 180);
}

TEST_F(RendererTest, AnEmojiKeepsItsOwnColoursInATintedTextAndFadesWithIt) {
    auto& text = scene.add(create<Text>("🎮😀", 40));
    text.setPosition({50, 50});
    text.setColor({255, 0, 0});
    const auto colourful = [this] {
        // Strong green with little blue means yellow. A red tint would remove the green, so these
        // pixels exist only if the emoji keeps its colours.
        return std::ranges::count_if(frame.pixels, [](Pixel pixel) { return pixel.g > 120 && pixel.b < 60; });
    };
    render();
    EXPECT_GT(colourful(), 100) << "the yellow of the face";

    text.setOpacity(0);
    render();
    EXPECT_EQ(colourful(), 0);
}

TEST_F(RendererTest, AShaderGetsFreshUniformsAndABrokenOneIsAFault) {
    write("glow.fsh", "uniform float u_level; uniform vec4 u_glow; void main() { gl_FragColor = u_glow * u_level; }");
    write("broken.fsh", "void main() { oops }");
    const auto glow = Shader::load("glow.fsh");
    glow->setUniform("u_glow", {0, 1, 0, 1});
    // Runs once for each sprite drawn with this shader and keeps its level between calls: 0.5 for
    // the first sprite, a green of 128, and 1.0 for the second. If both were drawn with one set of
    // uniforms, they would look alike.
    glow->setBeforeDraw([level = 0.0f](Shader& shader) mutable { shader.setUniform("u_level", level += 0.5f); });
    show(scene, {0, 0, 10, 10}).setShader(glow);
    show(scene, {10, 0, 10, 10}).setShader(glow);
    show(scene, {20, 0, 10, 10});
    show(scene, {30, 0, 10, 10}).setShader(Shader::load("broken.fsh"));
    render();

    EXPECT_THAT(at(5, 5), Is(Pixel{0, 128, 0}));
    EXPECT_THAT(at(15, 5), Is(kGreen));
    // Two squares of 100 pixels: the one without a shader, and the one whose shader failed, which
    // is still drawn plainly.
    EXPECT_EQ(count(kLit), 200);
    EXPECT_TRUE(faults.mentions("broken.fsh"));
}

TEST_F(RendererTest, APictureThatFailsToDecodeIsAFault) {
    std::string png = *files.read("white.png");
    std::string jpeg = bake::encodeJpeg({4, 4, std::vector<bake::Pixels::Rgba>(16, {255, 255, 255, 255})});
    // Finds the frame header by its marker. Two bytes of marker and two of length come before the
    // sample precision, hence the offset of 4 below.
    const std::size_t frame = jpeg.find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    const struct {
        const char* name;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"corrupt.png", png.replace(png.find("IDAT") + 4, 6, "oops!!"), "corrupt.png: its PNG data is broken"},
        // Twelve bits a sample, which the decoder refuses in the middle of reading.
        {"deep.jpg", jpeg.replace(frame + 4, 1, "\x0c"), "deep.jpg: its JPEG data cannot be decoded"},
        {"short.jpg", jpeg.substr(0, jpeg.size() - 40), "short.jpg: cut off"},
        {"words.png", "PNG, or so it says", "words.png: not a PNG or JPEG picture"},
    };
    for (const auto& [name, bytes, fault] : cases) {
        write(name, bytes);
        // Each picture has a name of its own, so none can be answered from what was loaded for an
        // earlier case.
        show(scene, kScreen, kWhite, name);
        render();
        EXPECT_TRUE(faults.mentions(fault)) << name;
    }
}

TEST_F(RendererTest, AJpegIsDrawnInItsColours) {
    bake::Pixels pixels{16, 16, std::vector<bake::Pixels::Rgba>(256, {255, 0, 0, 255})};
    // The first 128 of 256 pixels are the upper eight rows. They show at y 80, because at() counts
    // from the bottom.
    for (int i = 0; i < 128; ++i) pixels.data[i] = {0, 0, 255, 255};
    write("halves.jpg", bake::encodeJpeg(pixels));
    show(scene, kScreen, kWhite, "halves.jpg");
    render();
    EXPECT_THAT(at(50, 80), Is(kBlue));
    EXPECT_THAT(at(50, 20), Is(kRed));
    EXPECT_FALSE(faults.mentions("halves.jpg"));
}

// Pure cyan ink above, cyan light, and magenta and yellow over half black below, a dark red, whether the file inverts
// its inks or not.
TEST_F(RendererTest, AJpegInPrintsInksIsDrawnInItsColours) {
    for (const bool adobe : {true, false}) {
        // Amounts are given as 255 for full ink. The file with the marker stores 255 minus the
        // amount, so both files describe one picture.
        const auto ink = [adobe](std::array<JSAMPLE, 4> amounts) {
            if (adobe) std::ranges::for_each(amounts, [](JSAMPLE& amount) { amount = 255 - amount; });
            return amounts;
        };
        std::vector<std::array<JSAMPLE, 4>> inks(256, ink({0, 255, 255, 128}));
        std::fill(inks.begin(), inks.begin() + 128, ink({255, 0, 0, 0}));
        const std::string name = adobe ? "adobe.jpg" : "plain.jpg";
        write(name, encodeInks(16, 16, inks, adobe));
        show(scene, kScreen, kWhite, name);
        render();
        EXPECT_THAT(at(50, 80), Is(Pixel{0, 255, 255})) << name;
        // No cyan lets all the red through and the black ink of 128 leaves 127 of it. Full magenta
        // and yellow remove the green and the blue.
        EXPECT_THAT(at(50, 20), Is(Pixel{127, 0, 0})) << name;
        EXPECT_FALSE(faults.mentions(name)) << name;
    }
}

TEST_F(RendererTest, TheNewPicturesOfAFrameAreReadTogetherEachIntoItsOwnPlace) {
    const Pixel colors[] = {kRed, kGreen, kBlue, {255, 255, 0, 255}, {0, 255, 255, 255}};
    for (int index = 0; index < std::ssize(colors); ++index) {
        write(std::to_string(index) + ".png", Bitmap(4, 4, colors[index]));
        show(scene, {index * 20.0f, 0, 20, 20}, kWhite, std::to_string(index) + ".png");
    }
    std::string png = *files.read("white.png");
    write("corrupt.png", png.replace(png.find("IDAT") + 4, 6, "oops!!"));
    // Stands above the row of good pictures, so it can spoil none of the sampled points by its
    // position, only by disturbing the reading.
    show(scene, {0, 50, 20, 20}, kWhite, "corrupt.png");
    render();

    // Samples the middle of each square: the one with index 3 spans x 60 to 80 and is read at 70.
    for (int index = 0; index < std::ssize(colors); ++index) EXPECT_THAT(at(index * 20 + 10, 10), Is(colors[index]));
    EXPECT_TRUE(faults.mentions("corrupt.png"));
}

TEST_F(RendererTest, DrawsItsFirstFrameWithThePicturesReadAheadForIt) {
    write("early.png", Bitmap(4, 4, kRed));
    show(scene, {0, 0, 20, 20}, kWhite, "early.png");
    Renderer::Pictures early = Renderer::readAhead(director);
    // The file changes after the reading ahead, so the colour tells where the picture came from:
    // red from what was handed over, green from the disk.
    write("early.png", Bitmap(4, 4, kGreen));

    renderer = std::make_unique<Renderer>(std::move(early));
    render();
    EXPECT_THAT(at(10, 10), Is(kRed));
    renderer = std::make_unique<Renderer>();
    render();
    EXPECT_THAT(at(10, 10), Is(kGreen));
}

TEST_F(RendererTest, PicturesReadAheadAtAnotherDensityAreReadAgain) {
    write("sharp.png", Bitmap(4, 4, kRed));
    write("sharp@2x.png", Bitmap(8, 8, kBlue));
    show(scene, kScreen, kWhite, "sharp.png");
    // Read at one pixel a unit, for which the plain red picture is chosen.
    Renderer::Pictures plain = Renderer::readAhead(director);

    renderer.reset();
    openWindow(200, 200);
    // The window now has two pixels a unit. The handed-over picture no longer fits, and the blue
    // one must be read in its place.
    renderer = std::make_unique<Renderer>(std::move(plain));
    render();
    EXPECT_THAT(at(100, 100), Is(kBlue));
}

TEST_F(RendererTest, TextureMemoryStaysBounded) {
    write("large.png", Bitmap(2048, 1024, kGreen));
    const std::string png = *files.read("large.png");
    // At four bytes a pixel one picture takes 8 MiB, so ten of them would take 80, beyond the 64
    // allowed below.
    for (int index = 0; index < 10; ++index) write(std::to_string(index) + ".png", png);

    auto& sprite = show(scene, kScreen);
    // Comes back to the first picture at the end, which must still be drawn correctly if it was
    // dropped meanwhile.
    for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        sprite.setTexture(std::to_string(index) + ".png");
        render();
    }
    EXPECT_LE(renderer->stats().textureBytes, 64u << 20);
    EXPECT_THAT(at(50, 50), Is(kGreen));
}

TEST_F(RendererTest, TilesComeInFromTheTopRight) {
    auto& tiles = scene.add(create<TileFade>(12, 12));
    show(tiles, kScreen);
    tiles.reveal(0.4f);
    render();
    // No time has passed since the reveal began, so not a single tile is lit.
    EXPECT_EQ(count(kLit), 0);

    frames(12);
    render();
    EXPECT_THAT(at(95, 95), Is(kLit));
    EXPECT_THAT(at(4, 4), Is(kUnlit));

    // At sixty frames a second the two waits make 26 frames, just over the 24 that 0.4 seconds
    // take.
    frames(14);
    render();
    EXPECT_EQ(count(kLit), 100 * 100);
}

TEST_F(RendererTest, AStreakTrailsItsNodeAndFades) {
    auto& streak = scene.add(create<MotionStreak>(0.15f, 1, 20, kWhite, "white.png"));
    streak.setPosition({0, 50});
    streak.run(act::moveTo(0.2f, {90, 50}));
    frames(12);
    render();
    // Sampled behind the moving node, the trail must be brighter near its head than further back.
    // It is centred on y 50 and reaches y 55 but not 65.
    EXPECT_GT(at(80, 55).r, at(50, 55).r);
    EXPECT_GT(at(50, 55).r, 0);
    EXPECT_THAT(at(80, 65), Is(kUnlit));

    // The node has arrived and leaves no new trail. At sixty frames a second 12 frames are 0.2
    // seconds, longer than the 0.15 the trail lasts.
    frames(12);
    render();
    EXPECT_EQ(count(kUnlit), 100 * 100);
}
