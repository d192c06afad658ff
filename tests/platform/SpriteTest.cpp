/*
 * Creates sprites, particles and texts from files written on the spot and checks sizes, picture
 * names and recorded faults, without looking at a pixel. Pictures are told apart by their size, so
 * a wrong source shows as a wrong number. What depends on time is moved on by frames(), and the
 * numbers of frames are chosen to fall between two changes rather than on one.
 */
#include <gmock/gmock.h>

#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapText.h"
#include "engine/text/Text.h"
#include "tests/support/DrawingTest.h"

using namespace engine;

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, ASheetFrameComesBeforeAFileAndFollowsADownload) {
    write("icon.png", Bitmap(9, 9));
    write("sheet.png", Bitmap(64, 64));
    write("sheet.plist", R"({"image":"sheet.png","frames":{"icon.png":{"x":8,"y":0,"w":30,"h":20}}})");
    EXPECT_EQ(create<Sprite>("icon.png").size(), Size(9, 9));

    // From here on the name means the frame in the sheet, although the file of that name still
    // exists.
    ASSERT_TRUE(loadFrameSheet("sheet.plist"));
    EXPECT_EQ(create<Sprite>("icon.png").size(), Size(30, 20));

    write("sheet.plist", R"({"image":"sheet.png","frames":{"icon.png":{"x":0,"y":0,"w":40,"h":40}}})");
    // The sheet was only written again and not loaded again, yet a new sprite must get the new
    // rectangle.
    EXPECT_EQ(create<Sprite>("icon.png").size(), Size(40, 40));
}

TEST_F(SpriteTest, FramesPlayInTurnAndRestoreTheFirstPicture) {
    for (const int side : {1, 2, 3}) write(std::to_string(side) + ".png", Bitmap(side, side));
    auto& sprite = scene.add(create<Sprite>("1.png"));
    sprite.run(act::frames({"2.png", "3.png"}, 0.25f, true));
    for (const char* expected : {"2.png", "3.png", "1.png"}) {
        // At sixty frames a second each turn is 0.2 seconds. The checks fall at 0.2, 0.4 and 0.6,
        // inside the first picture, inside the second and after the end at 0.5.
        frames(12);
        EXPECT_EQ(sprite.textureName(), expected);
    }
}

TEST_F(SpriteTest, BrokenFilesAreFaultsThatNameThem) {
    write("good.png", Bitmap(32, 32));
    const std::string png = *files.read("good.png");
    const auto picture = [](const std::string& name) { create<Sprite>(name); };
    const auto sheet = [](const std::string& name) { EXPECT_FALSE(loadFrameSheet(name)); };
    // An effect that could not be loaded must count as finished, so that nobody waits for it.
    const auto effect = [](const std::string& name) { EXPECT_TRUE(create<Particles>(name).isFinished()); };
    const auto digits = [](const std::string& name) { create<BitmapText>(name, "1").size(); };
    const auto font = [](const std::string& name) { create<Text>("あ", 20, name).size(); };
    // Each case has a name, its broken contents and the loader that has to complain about it.
    const struct {
        std::string name;
        std::string bytes;
        std::function<void(const std::string&)> load;
    } cases[] = {
        {"empty.png", "", picture},
        {"cut.png", png.substr(0, png.size() - 20), picture},
        {"huge.png", std::string(png).replace(16, 4, "\x7f\xff\xff\xff"), picture},
        {"cut.jpg", std::string("\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03", 12), picture},
        {"cut.plist", R"({"image":"good.png","fra)", sheet},
        {"outside.plist", R"({"image":"good.png","frames":{"a":{"x":20,"y":0,"w":20,"h":20}}})", sheet},
        {"escape.plist", R"({"image":"../good.png","frames":{}})", sheet},
        {"effect.plist", R"({"image":"good.png","life":[1]})", effect},
        {"digits.fnt", R"({"image":"good.png","lineHeight":20,"glyphs":{"1":{"x":0}}})", digits},
        {"cut.ttf", files.read("keifont.ttf").value().substr(0, 2000), font},
    };
    for (const auto& [name, bytes, load] : cases) {
        write(name, bytes);
        load(name);
        // Has to be checked before the absent file is loaded, since that file's name contains this
        // one and would satisfy the check.
        EXPECT_TRUE(faults.mentions(name)) << name;
        load("absent-" + name);
        EXPECT_TRUE(faults.mentions("absent-" + name)) << name;
    }
}

TEST_F(SpriteTest, ParticlesWaitWhenStoppedAndLeaveWhenSpent) {
    write("dot.png", Bitmap(4, 4));
    write("spark.plist", R"({"image":"dot.png","burst":5,"rate":100,"duration":0.1,"life":0.5})");
    auto& spark = scene.add(create<Particles>("spark.plist"));
    spark.stop();
    frames(5);
    // A stopped effect gives out nothing, not even its burst.
    EXPECT_EQ(spark.aliveCount(), 0u);

    spark.restart();
    spark.setRemoveWhenFinished(true);
    frames(12);
    // 5 at once and 100 a second for 0.1 seconds make 15, give or take one for the rounding to
    // frames. None has reached its life of 0.5 seconds.
    EXPECT_NEAR(spark.aliveCount(), 15, 1);
    // At sixty frames a second 42 frames are 0.7 seconds, past the 0.6 at which the last particle
    // dies. The node then removes itself, so only the scene is looked at.
    frames(30);
    EXPECT_TRUE(scene.children().empty());
}
