// The functions of a scenario. docs/playtest.md describes each.
#include <charconv>

#include "core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "tools/playtest/Fixture.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Step.h"

namespace playtest {
namespace {

using engine::Json;
using engine::JsonWriter;

// The optional second argument is the patience in seconds; leaving it out or passing nil gives
// kPatienceSeconds. The target is read once, so the wait and the tap use the same conditions.
void tapWhenReady(Step& step) {
    const Target target = step.target(1);
    step.session.waitTappable(target, step.numberOr(2, kPatienceSeconds));
    step.session.tap(target);
}

void waitUntil(Step& step) {
    // The description comes before the patience, so a scenario that wants only to change the
    // patience passes nil in between: wait_until(f, nil, 5) keeps the default wording and waits
    // with 5.
    const std::string what = step.has(2) ? step.string(2) : "the condition";
    // The condition is a Lua function, run again through holds() whenever the session asks. The
    // lambda refers to this call's step, so it must not be kept after this function returns.
    step.session.waitUntil([&] { return step.holds(1); }, what, step.numberOr(3, kPatienceSeconds));
}

// Gives two separate results, x and then y, not a table. They fit the two numbers that tap_at,
// press and move take.
void center(Step& step) {
    const engine::Vec2 point = centerOf(step.session.get(step.target(1)));
    step.result(point.x);
    step.result(point.y);
}

void node(Step& step) {
    const engine::Node& found = step.session.get(step.target(1));
    const engine::Rect bounds = found.worldBounds();
    const engine::Color color = found.color();
    JsonWriter facts;
    facts.beginObject().member("name", found.name()).member("path", pathOf(found)).member("tag", found.tag());
    facts.member("x", bounds.x).member("y", bounds.y).member("width", bounds.width).member("height", bounds.height);
    // The color becomes one number with red in the highest byte: red 255, green 128 and blue 0
    // give 0xFF8000, which is 16744448. Opacity is reported apart from it.
    facts.member("opacity", found.opacity()).member("color", color.r << 16 | color.g << 8 | color.b);
    // Counts the direct children only, not the whole subtree.
    facts.member("children", found.children().size()).member("shows", found.describe());
    if (const auto* label = dynamic_cast<const engine::Label*>(&found)) {
        // Where its letters lie, which may be less than a fixed box or more.
        const engine::Rect letters = found.worldTransform().bounds(label->textBounds());
        // This member exists only for a label, so a scenario must expect it to be absent on other
        // nodes.
        facts.beginObject("letters").member("x", letters.x).member("y", letters.y);
        facts.member("width", letters.width).member("height", letters.height).end();
    }
    step.result(Json::parse(facts.str()));
}

void tappable(Step& step) {
    // reachableWidgets() is not handed the session, so the session is started here before the
    // widgets are looked up.
    step.session.start();
    JsonWriter list;
    list.beginArray();
    for (const engine::Node* widget : reachableWidgets()) {
        const engine::Vec2 point = centerOf(*widget);
        // The point comes from centerOf(), as in center(), so both functions name the same spot
        // for a widget.
        list.beginObject().member("path", pathOf(*widget)).member("x", point.x).member("y", point.y).end();
    }
    step.result(Json::parse(list.str()));
}

// The store keeps texts; one that spells a bool or an integer is handed back as that.
void store(Step& step) {
    const std::optional<std::string> text = step.session.store(step.string(1));
    // A key that is not in the store gives a null, which keeps it distinct from a key that holds
    // an empty text.
    if (!text) return step.result(Json());
    if (*text == "true" || *text == "false") return step.result(*text == "true");
    // from_chars accepts a leading number and ignores what follows, and it leaves the 0 in place
    // when it fails. Writing the number out again and comparing settles whether the whole text was
    // an integer: "12ab" reads as 12 and "007" as 7, neither spells the same again, so both stay
    // texts. A number too large for 64 bits also stays a text.
    std::int64_t number = 0;
    std::from_chars(text->data(), text->data() + text->size(), number);
    if (std::to_string(number) == *text) return step.result(number);
    step.result(*text);
}

// The kind of the Lua value picks the setter. Anything that is not a bool, an integer or a text,
// such as a table, is refused. The kind is not remembered for reading: a text "5" comes back from
// store() as the number 5.
void setStore(Step& step) {
    const std::string key = step.string(1);
    const Json value = step.json(2);
    if (value.isBool()) return step.session.setStore(key, value.asBool());
    if (value.isInt()) return step.session.setStore(key, value.asInt());
    if (value.isString()) return step.session.setStore(key, value.asString());
    throw Failure("the store takes a bool, a 32-bit integer or a text");
}

void setSize(Step& step) {
    // Lua numbers are accepted as strings, so set_size(1280, 720) and set_size("1280", "720") both
    // make "1280x720". parseExtent then decides whether that is a size.
    const auto size = desktop::parseExtent(step.string(1) + "x" + step.string(2));
    if (!size) throw Failure("no screen has that size");
    // Only the session's options change here; this function does nothing to a game that is already
    // running.
    step.session.options().size = *size;
}

// A text is passed on as it stands because dump() would put it in quotes. Other values become
// JSON, so a scenario can give either a raw text or a table.
std::string asText(const Json& value) {
    return value.isString() ? value.asString() : value.dump();
}

void serverScript(Step& step) {
    const Json param = step.json(2);
    // A text, or a table that names its own userId, is sent unchanged. This lets a scenario call a
    // script as another user, or with a parameter that is not JSON.
    if (param.isString() || param.has("userId"))
        return step.result(step.session.serverScript(step.string(1), asText(param)));

    JsonWriter asPlayer;
    // Otherwise the call is made as the player whose id is in the store, or with an empty id if
    // none is stored. With 42 stored, {item = 3} is sent as {"userId":"42","item":3}; the id is a
    // text because the store hands out texts.
    asPlayer.beginObject().member("userId", step.session.store("save_user_id").value_or(""));
    for (const auto& [name, value] : param.members()) asPlayer.member(name, value);
    step.result(step.session.serverScript(step.string(1), asPlayer.str()));
}

// Lists the requests in the order in which the host holds them. An optional script name narrows
// the list by exact comparison; without it, or with nil, they are all listed. Reading does not
// clear the list.
void requests(Step& step) {
    JsonWriter list;
    list.beginArray();
    for (const SentRequest& sent : step.session.host().requests) {
        if (step.has(1) && sent.script != step.string(1)) continue;
        list.beginObject().member("script", sent.script).member("key", sent.key);
        // The parameter is kept as JSON text and is parsed here so that the scenario receives its
        // fields, not a quoted string.
        list.member("param", Json::parse(sent.param)).end();
    }
    step.result(Json::parse(list.str()));
}

}  // namespace

// Pairs the names that scenarios use with the code that runs them. An entry takes its arguments by
// position and hands back values only through result(), so one that never calls it returns nothing
// to Lua. Entries are plain function pointers, so a lambda here cannot capture anything; whatever
// it needs has to come from the Step. Switches read with flag(), such as real_time and
// offer_video, turn on when called without an argument.
const std::vector<StepFunction>& stepFunctions() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference and to the names in it.
    static const std::vector<StepFunction> functions = {
        {"tap", [](Step& s) { s.session.tap(s.target(1)); }},
        {"tap_when_ready", tapWhenReady},
        {"hold", [](Step& s) { s.session.hold(s.target(1), s.number(2)); }},
        {"drag", [](Step& s) { s.session.drag(s.target(1), s.point(2)); }},
        {"scroll_to", [](Step& s) { s.session.scrollTo(s.target(1)); }},
        {"tap_at", [](Step& s) { s.session.tapAt(s.point(1)); }},
        {"press", [](Step& s) { s.session.press(s.point(1)); }},
        {"move", [](Step& s) { s.session.move(s.point(1)); }},
        {"release", [](Step& s) { s.session.release(); }},
        {"type_text", [](Step& s) { s.session.typeText(s.string(1)); }},
        {"compose_text", [](Step& s) { s.session.composeText(s.string(1)); }},
        {"erase_text", [](Step& s) { s.session.eraseText(); }},
        {"enter", [](Step& s) { s.session.enter(); }},
        {"back", [](Step& s) { s.session.back(); }},
        {"monkey", [](Step& s) { runMonkey(s.session, static_cast<int>(s.integer(1))); }},

        {"wait", [](Step& s) { s.session.wait(s.number(1)); }},
        {"wait_frames", [](Step& s) { s.session.step(static_cast<int>(s.integer(1))); }},
        {"wait_for", [](Step& s) { s.session.waitFor(s.target(1), s.numberOr(2, kPatienceSeconds)); }},
        {"wait_gone", [](Step& s) { s.session.waitGone(s.target(1), s.numberOr(2, kPatienceSeconds)); }},
        {"wait_until", waitUntil},
        {"real_time", [](Step& s) { s.session.options().realTime = s.flag(1); }},
        {"now", [](Step& s) { s.result(engine::now()); }},
        {"set_clock", [](Step& s) { s.session.setClock(s.integer(1)); }},

        {"visible", [](Step& s) { s.result(s.session.visible(s.target(1))); }},
        {"can_tap", [](Step& s) { s.result(s.session.canTap(s.target(1))); }},
        {"count", [](Step& s) { s.result(s.session.findAll(s.target(1)).size()); }},
        {"text", [](Step& s) { s.result(s.session.text(s.target(1))); }},
        {"picture", [](Step& s) { s.result(s.session.picture(s.target(1))); }},
        {"center", center},
        {"node", node},
        {"tappable", tappable},
        {"tree", [](Step& s) { s.result(s.session.tree()); }},
        {"shot", [](Step& s) { s.session.shot(s.string(1)); }},

        {"set_size", setSize},
        {"restart", [](Step& s) { s.session.restart(); }},
        {"quit", [](Step& s) { s.session.quit(); }},
        {"has_quit", [](Step& s) { s.result(s.session.hasQuit()); }},
        {"background", [](Step& s) { s.session.background(); }},
        {"foreground", [](Step& s) { s.session.foreground(); }},
        {"store", store},
        {"set_store", setStore},
        {"profile_dir", [](Step& s) { s.result(s.session.profileDir()); }},
        {"fixture", [](Step& s) { s.result(Fixture::run(s.string(1), s.session, s.json(2))); }},
        {"allow_fault", [](Step& s) { s.session.allowFault(s.string(1)); }},

        {"host_log", [](Step& s) { s.result(s.session.hostLog()); }},
        {"sounds", [](Step& s) { s.result(s.session.takeSounds()); }},
        {"offer_video", [](Step& s) { s.session.host().videoOffered = s.flag(1); }},
        {"requests", requests},
        {"lose_next_answer", [](Step& s) { s.session.host().loseNextAnswer(); }},
        {"fail_next_request", [](Step& s) { s.session.host().failNextRequest(); }},
        {"replace_next_answer", [](Step& s) { s.session.host().replaceNextAnswer(asText(s.json(1))); }},
        {"slow_answers", [](Step& s) { s.session.host().answerDelay = s.number(1); }},

        {"server_script", serverScript},
        {"server_query", [](Step& s) { s.result(s.session.server().query(s.string(1))); }},
        {"server_down", [](Step& s) { s.session.server().down(); }},
        {"server_up", [](Step& s) { s.session.server().up(); }},
        {"master_query", [](Step& s) { s.result(s.session.server().queryMaster(s.string(1))); }},
        {"change_master", [](Step& s) { s.session.server().changeMaster(s.string(1)); }},
        {"damage_download", [](Step& s) { s.session.server().damageDownload(s.string(1)); }},
        {"restore_downloads", [](Step& s) { s.session.server().restoreDownloads(); }},
    };
    return functions;
}

}  // namespace playtest
