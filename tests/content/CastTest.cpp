/*
 * Tests the characters' animation packs and their growth in level. The fixture loads the master
 * data and the search paths; a test then registers a character's pack, and reads its motions
 * directly or plays it on a player in the scene. The names of the hits in a motion lead to the
 * animehit table, which gives each hit's share of the damage. Faults recorded along the way fail
 * the test when the fixture is destroyed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Game/Records/CharaStats.h"
#include "System/MasterData.h"
#include "anim/Pack.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "tests/support/GameData.h"
#include "tests/support/SceneTest.h"

namespace {

class CastContent : public SceneTest {
protected:
    CastContent() {
        data.loadBakedMaster();
        const std::string assets = engine::installedAssetFolder();
        engine::FileSearch::instance().setSearchPaths({assets + "download/res/img", assets + "bundle/res/img"});
    }
    ~CastContent() override {
        EXPECT_THAT(faults.messages(), testing::IsEmpty());
        anim::reset();
    }

    // For id 7 this registers "chara007/ota_chara_anim007.ssbp" and returns "ota_chara_anim007",
    // the key by which players and findPack know the pack. A failed registration is reported, but
    // the key is returned all the same.
    static std::string registerCharacter(int id) {
        const std::string key = fmt::format("ota_chara_anim{:03}", id);
        EXPECT_TRUE(anim::registerPack(fmt::format("chara{:03}/{}.ssbp", id, key)));
        return key;
    }

    // The first row with this text decides. A text without a row must be one of the sound marks
    // se_0 to se_4, which deal nothing, so a misspelt hit fails here and is not silently left out
    // of the sum.
    static float shareOf(const std::string& hit) {
        for (const auto& [id, row] : masterTable("animehit")) {
            if (convertString(row, "string") == hit) return convertFloat(row, "value");
        }
        EXPECT_THAT(hit, testing::MatchesRegex("se_[0-4]"));
        return 0;
    }

    test::GameData data;
    engine::FaultLog faults;
};

TEST_F(CastContent, TheHitsOfEveryCardMotionDealTheWholeDamage) {
    EXPECT_EQ(shareOf("effect"), 1);
    const auto pack = anim::findPack(registerCharacter(0));
    // Without this, a pack that had lost its card motions would pass, as the loop would skip
    // everything.
    ASSERT_TRUE(pack && pack->findMotion("chara_anim/cmd00"));
    for (const auto& [name, motion] : pack->motions) {
        if (!name.starts_with("chara_anim/cmd")) continue;
        // Shares of 0.5, 0.3 and 0.2 make 1. Less would lose damage, more would deal extra. The
        // comparison allows for float rounding.
        float total = 0;
        for (const anim::UserDataKey& key : motion.keys) total += shareOf(key.data.text);
        EXPECT_FLOAT_EQ(total, 1) << name;
    }
}

TEST_F(CastContent, EveryCharacterWearsItsOwnPicturesAndMirrorsInPlace) {
    ASSERT_GT(masterCount("chara"), 0);
    for (const auto& [id, row] : masterTable("chara")) {
        const std::string key = registerCharacter(id);
        auto& player = scene.add(engine::create<anim::Player>());
        player.setData(key);
        player.play("chara_anim/base_loop");
        ASSERT_TRUE(player.part("root") && player.part("center"));
        // The two offsets must cancel, say 12 and -12, so that the figure stands on its own x and
        // does not jump aside when it is mirrored.
        EXPECT_EQ(player.part("root")->position().x + player.part("center")->position().x, 0);
        // A pack copied from another character would still name that character's image here.
        EXPECT_EQ(anim::findPack(key)->findPicture("hair")->image, key + ".png");
    }
}

// The loading overlay shows him before the first download.
TEST_F(CastContent, TheHeroRunsFromTheBundleAlone) {
    // Takes the place of the paths set by the fixture, before the pack is registered and its
    // pictures are looked up.
    engine::FileSearch::instance().setSearchPaths({"res/img"});
    auto& player = scene.add(engine::create<anim::Player>());
    player.setData(registerCharacter(0));
    player.play("chara_anim/run00");
    frames(40);
    EXPECT_TRUE(player.isPlaying());
}

}  // namespace

// The card and the book show the max, and the battle uses the growth curve: at the cap the two agree.
TEST_F(CastContent, EveryCharacterReachesItsMaxAttackAndHpAtItsCap) {
    // The cap differs by character, so it is asked for each one. The curve must meet the table's
    // figure exactly, not nearly.
    for (const auto& [id, row] : masterTable("chara")) {
        const int cap = charaMaxLevel(id);
        EXPECT_EQ(charaAtk(id, cap), convertInteger(row, "max_init_atk")) << "character " << id << " at " << cap;
        EXPECT_EQ(charaHp(id, cap), convertInteger(row, "max_init_hp")) << "character " << id << " at " << cap;
    }
}
