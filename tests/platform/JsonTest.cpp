/*
 * Covers reading JSON leniently, reporting where bad text breaks, writing JSON and handling UTF-8.
 * Lookups can be chained through values that do not exist, and only the final conversion decides
 * on the fallback. Several tests send text through the writer and the parser in turn, so a change
 * to one has to keep the other in step.
 */
#include <gmock/gmock.h>

#include "core/Json.h"
#include "core/Utf8.h"

namespace {

using engine::Json;
using engine::JsonWriter;

TEST(Json, WhatIsAbsentOrOfAnotherTypeReadsAsTheFallback) {
    const Json user = Json::parse(R"({"user":{"z":1.5,"deck":[3,"4",null],"big":4294967296}})")["user"];
    EXPECT_EQ(user["deck"][0].asInt(), 3);
    EXPECT_EQ(user.members()[0].first, "z");
    EXPECT_EQ(user["big"].asInt64(), 4294967296);
    EXPECT_TRUE(user["deck"][2].isNull());
    // An absent member is told apart from one that holds null.
    EXPECT_FALSE(user["none"].isNull());
    // In order: a fraction, 2^32 which overflows an int, a string, an index past the end, an index
    // into an object, and a chain through a number.
    for (const Json& noInt : {user["z"], user["big"], user["deck"][1], user["deck"][3], user[0], user["z"]["a"][9]}) {
        EXPECT_EQ(noInt.asInt(-1), -1) << noInt.dump();
    }
}

TEST(Json, BadTextGivesItsPlace) {
    // Columns count characters, not bytes: in the second case あ is one column, which puts x at 7.
    // Text that ends too early is reported one past its last character.
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, column 1"},
        {"{\n \"あ\": x}", "line 2, column 7"},
        {"[1, 2", "line 1, column 6"},
        {"\"\xff\"", "encoding"},
        {"\"\xe3", "line 1"},
        {std::string("{}\0x", 4), "NUL"},
        {std::string(1'000'000, '['), "too deeply"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error));
        EXPECT_THAT(error, testing::HasSubstr(expected));
    }
    // Brackets inside a string do not count as nesting, and the escaped quote before them must not
    // end it.
    EXPECT_TRUE(Json::parse("\"\\\"" + std::string(999, '[') + '"'));
}

TEST(Json, TheWriterKeepsOrderAndEscapesAnything) {
    JsonWriter writer;
    writer.beginObject().member("b", "5").member("a", std::vector{1, 2}).beginObject("o").end().beginArray("l");
    writer.value(0.1).value(true).value("{").value("\xff").null();
    EXPECT_EQ(writer.str(), R"({"b":"5","a":[1,2],"o":{},"l":[0.1,true,"{","�",null]})");
    EXPECT_EQ(Json::parse(writer.str()).dump(), writer.str());

    // The length 10 counts 萌 as three bytes and keeps the NUL at the end.
    const std::string awkward = std::string("\"\\\n\x1f%s萌\0", 10) + std::string(10'000, 'x');
    EXPECT_EQ(Json::parse(JsonWriter().beginObject().member(awkward, awkward).str())[awkward].asString(), awkward);
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
    namespace utf8 = engine::utf8;
    EXPECT_EQ(utf8::length("aé萌😀"), 4u);
    EXPECT_EQ(utf8::prefix("aé萌😀", 3), "aé萌");
    // A count beyond the end is cut to what is there.
    EXPECT_EQ(utf8::substring("aé萌😀", 2, 9), "萌😀");
    EXPECT_EQ(utf8::encode(U"aé萌😀"), "aé萌😀");
    // Each bad byte becomes its own U+FFFD: the stray 80, both bytes of the overlong C0 AF, and
    // both of the unfinished E8 90.
    EXPECT_EQ(utf8::decode("\x80z\xc0\xaf\xe8\x90"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
