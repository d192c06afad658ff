/*
 * Checks that a page of HTML is reduced to a flat list of typed blocks, and that an empty page
 * gives no list at all.
 */
#include "engine/ui/Html.h"

#include <gtest/gtest.h>

using namespace engine;
using Kind = HtmlBlock::Kind;

TEST(Html, ReducesAPageToItsBlocks) {
    const std::vector<HtmlBlock> expected = {{Kind::Title, {"お知らせ"}},       {Kind::Paragraph, {"a b & c\nd"}},
                                             {Kind::ListItem, {"1.", "一"}},    {Kind::ListItem, {"2.", "二"}},
                                             {Kind::HeaderRow, {"日", "報酬"}}, {Kind::Row, {"1", "コイン"}},
                                             {Kind::Paragraph, {"cut off"}}};
    // Items, cells and the last paragraph are left unclosed and must still end properly. Head and
    // script text vanish, a line break in the source becomes one space, and only br gives a
    // newline.
    EXPECT_EQ(parseHtml("<head><title>x</title></head><body><h1>お知らせ</h1><script>x()</script>"
                        "<p>a\n  <b>b</b> &amp; c<br>d</p><ol><li>一<li>二</ol>"
                        "<table><tr><th>日<th>報酬<tr><td>1<td>コイン</table><div><p>cut off"),
              expected);
    EXPECT_EQ(parseHtml(""), std::nullopt);
}
