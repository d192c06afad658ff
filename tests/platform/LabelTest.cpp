/*
 * Checks where lines break and how labels measure, wrap, shrink and style their letters. The
 * line-breaking tests call breakLines directly with letters of width 1, so a width is simply a
 * number of letters. The label tests build nodes with real fonts and compare sizes and letter
 * positions that follow from font size and box. Faults raised on the way are collected by the
 * fixture.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/Utf8.h"
#include "engine/text/BitmapText.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Text.h"
#include "tests/support/DrawingTest.h"

using namespace engine;

namespace {

/// The lines of `text` joined by "|", when every letter is 1 wide.
std::string broken(const std::string& text, float width) {
    const std::u32string letters = utf8::decode(text);
    std::string joined;
    for (const TextLine& line : breakLines(letters, std::vector<float>(letters.size(), 1), width)) {
        // A line is a half-open range, and spaces at a break belong to neither line, as "go
        // to|town" shows.
        joined += "|" + utf8::encode(letters.substr(line.begin, line.end - line.begin));
    }
    // Drops the bar before the first line. Even empty text must give one line, since substr(1)
    // throws on an empty string.
    return joined.substr(1);
}

using LabelTest = DrawingTest;

}  // namespace

TEST(LineBreaking, FollowsTheRulesOfJapaneseTypesetting) {
    // A closing sign may not begin a line, so "使う。" at width 2 pushes う down with it. Digits stay
    // together with their counter. At width 0.5 each letter still gets a line of its own, while
    // width 0 turns wrapping off and only newlines break; a newline at the end leaves an empty
    // last line.
    const struct {
        const char* text;
        float width;
        const char* lines;
    } cases[] = {
        {"使う。それが", 2, "使|う。|それ|が"},
        {"使う。」それが", 3, "使|う。」|それが"},
        {"では「メニュー」", 4, "では|「メ|ニュー」"},
        {"ボタンを「連打」", 5, "ボタンを|「連打」"},
        {"ドキャッチ", 3, "ド|キャッ|チ"},
        {"残り1200枚", 5, "残り|1200枚"},
        {"あと1日だ", 3, "あと|1日だ"},
        {"る。今日はなぜか", 6, "る。今日は|なぜか"},
        {"カプセルを3つ使う", 6, "カプセルを|3つ使う"},
        {"萌石を 300 個消費して", 7, "萌石を 300|個消費して"},
        {"ヲタの萌石を使う", 5, "ヲタの|萌石を使う"},
        {"🎮カプセルを🔥3つ使う", 6, "🎮カプセルを|🔥3つ使う"},
        {"全国大会優勝記念品", 4, "全国大会|優勝記念|品"},
        {"go to  town", 5, "go to|town"},
        {"ABCDEFG", 3, "ABC|DEF|G"},
        {"！！！！", 3, "！！！|！"},
        {"あい", 0.5f, "あ|い"},
        {"あいうえ\n\nお\n", 0, "あいうえ||お|"},
        {"あいう\nえ", 3, "あいう|え"},
        {"", 3, ""},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(broken(text, width), lines) << text;
}

TEST(LineBreaking, KeepsWordsWholeAtEveryWidth) {
    // "|" marks where a line may end. At any width that holds the longest piece, no line ends anywhere else.
    const char* const texts[] = {
        "相手の|左から|2個の|カプセルを|使って|攻撃|する。",
        "自分の|右から|1個の|カプセルを|攻撃力の|50％|ぶん|大きく|する。",
        "ヲタを|見送って|萌石を|もらう",
        "育ててから|使う。|それが|カプセルの|極意だ。",
        "1秒間に|何回|押せるかが|すべて。|エレベーターの|ボタンも|つい|連打して|しまう。",
        "すべての|ヲタ|活は|ここから|始まる。|今日は|なぜか、|道|ゆく|人の|目が|うつろだ。",
        "分解して|戻せなくなった|日の|記憶が|詰まった|カプセル。",
        "「メニュー」|では、|プロフィールの|確認や、|設定の|変更が|できます。",
        "萌石を |300 |個消費して",
    };
    for (const std::string marked : texts) {
        std::string text;
        // Positions in the text without its bars at which a new line may begin; for "相手の|左から" the
        // first is 3.
        std::set<std::size_t> mayEnd;
        std::size_t longest = 0;
        std::size_t piece = 0;
        for (const char32_t letter : utf8::decode(marked)) {
            if (letter != U'|') {
                utf8::append(text, letter);
                ++piece;
                continue;
            }
            mayEnd.insert(utf8::length(text));
            longest = std::max(longest, piece);
            piece = 0;
        }
        // No bar follows the last piece, so the loop has not measured it.
        longest = std::max(longest, piece);

        const std::u32string letters = utf8::decode(text);
        // At a smaller width the longest piece would have to be split, and the marks would no
        // longer hold.
        for (std::size_t width = longest; width <= letters.size(); ++width) {
            const auto lines = breakLines(letters, std::vector<float>(letters.size(), 1), width);
            // The first line begins at 0 without a break, so the check starts with the second.
            for (std::size_t line = 1; line < lines.size(); ++line) {
                EXPECT_TRUE(mayEnd.contains(lines[line].begin)) << broken(text, width) << " at " << width;
            }
        }
    }
}

TEST_F(LabelTest, SizeFollowsTheTextOrTheBox) {
    auto& text = create<Text>("推しが尊い", 20);
    // Five letters of 20 make 100, and a line is 1.25 times the font size high.
    EXPECT_EQ(text.size(), Size(100, 25));
    text.setFontSize(40);
    EXPECT_EQ(text.size(), Size(200, 50));

    // At size 40 only three letters fit into 130, which gives two lines of 50. A box height of 0
    // lets the height follow the text.
    text.setBox({130, 0});
    EXPECT_EQ(text.size(), Size(130, 100));
    text.setAlignment(HAlign::Right);
    // Letter 3 opens the second line, whose two letters take 80 and so start at 130 - 80 = 50.
    EXPECT_EQ(text.letterPosition(3), Vec2(50, 0));
    // The index one past the last letter is allowed and gives the end of the text.
    EXPECT_EQ(text.letterPosition(text.letterCount()), Vec2(130, 0));
    EXPECT_THAT(faults.messages(), testing::IsEmpty());
}

TEST_F(LabelTest, WrapsBetweenPhrasesOfEachTextItIsGiven) {
    auto& text = create<Text>("カプセルを3つ使う", 20);
    // 120 holds six letters, but the break comes after the fifth, where the phrase カプセルを ends.
    text.setBox({120, 0});
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.letterPosition(5).x, 0);

    text.setString("育ててから使う。それがカプセルの極意だ。");
    EXPECT_EQ(text.lineCount(), 4);
    // The phrases take 5, 6 and 5 letters, so the later lines start at 5, 11 and 16.
    for (const std::size_t start : {5, 11, 16}) EXPECT_EQ(text.letterPosition(start).x, 0) << start;
}

TEST_F(LabelTest, SignsThatTheTypefaceLacksComeFromItsFallback) {
    const auto font = Font::load("keifont.ttf");
    for (const char32_t sign : utf8::decode("※★♪→～")) {
        EXPECT_TRUE(font->hasLetter(sign)) << utf8::encode({&sign, 1});
        // Advances are relative to the font size, so 1 is a full square.
        EXPECT_NEAR(font->advance(sign), 1, 0.05) << utf8::encode({&sign, 1});
    }
    EXPECT_EQ(font->advance(U'Ｈ'), font->advance(U'H'));
    EXPECT_FALSE(font->hasLetter(U'한'));
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMust) {
    auto& text = create<Text>("推しが尊い", 40);
    text.setShrinkToFit(true);
    // The text is exactly 200 wide and stays unshrunk, although a line at size 40 is 50 high.
    text.setBox({200, 40});
    EXPECT_EQ(text.textBounds().width, 200);

    text.setBox({100, 90});
    EXPECT_EQ(text.lineCount(), 2);
    // With wrapping off, all five letters must shrink into the width of 100 on one line.
    text.setWrap(false);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_NEAR(text.textBounds().width, 98, 2.5);
}

TEST_F(LabelTest, LetterStylesLastUntilTheTextChanges) {
    auto& text = create<Text>("萌石");
    text.setLetterOpacity(1, 0);
    text.setLetterColor(1, kBlack);
    // 萌石 has only letters 0 and 1; styling a letter that is not there must be harmless.
    text.setLetterColor(2, kBlack);
    // Setting an equal string is no change, so the styles stay.
    text.setString("萌石");
    EXPECT_EQ(text.letterColor(1), kBlack);
    EXPECT_EQ(text.letterOpacity(1), 0);

    text.setString("コイン");
    EXPECT_FALSE(text.letterColor(1));
    EXPECT_EQ(text.letterOpacity(1), 255);
}

TEST_F(LabelTest, BitmapTextAdvancesByItsFontAndNamesAMissingLetter) {
    write("digits.png", Bitmap(40, 30));
    write("digits.fnt", R"({"image":"digits.png","lineHeight":30,"glyphs":{
        "1":{"x":0,"y":0,"w":20,"h":30,"advance":12},"億":{"x":20,"y":0,"w":20,"h":30,"advance":18}}})");
    auto& number = create<BitmapText>("digits.fnt", "11億");
    // The advances 12 + 12 + 18 give 42; the drawn width of 20 plays no part.
    EXPECT_EQ(number.size(), Size(42, 30));
    EXPECT_THAT(faults.messages(), testing::IsEmpty());

    number.setString("1万");
    // The missing letter takes no room, which leaves the 12 of "1".
    EXPECT_EQ(number.size().width, 12);
    EXPECT_TRUE(faults.mentions("digits.fnt: no glyph for \"万\""));
}
