/*
 * Plays a story in two phases: the Lua script runs through at once and queues commands, and
 * update() then works them off frame by frame. A command that has to wait stops the queue; a timer
 * or readyCheck() sets it going again. Messages, choices and fades do not stop the queue
 * themselves but leave flags or running actions for which Ready() waits. Skipping and the end of
 * the script both set m_endRequested, and update() turns that into finish().
 */
#include "Game/Story/Story.h"

#include <algorithm>

#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/Popup.h"
#include "System/TextUtils.h"
#include "System/UserDefaultCache.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/ListView.h"

namespace {
constexpr float kMessageFontSize = 30;
constexpr const char* kFont = "fonts/keifont.ttf";
constexpr const char* kReadyCheck = "readyCheck";
constexpr Vec2 kPortraitHomes[] = {{0, 255}, {640, 255}, {320, 255}};

std::string backgroundPicture(int background) {
    return sret("story_bg_%d.jpg", background);
}
}  // namespace

void Story::Setting(int storyId, StoryEnd onEnd, bool skippable) {
    loadMenu("Story.csb");
    AudioManager::getInstance()->seAllStop();
    // Kept before any command runs, so that finish() can return to the music that played before
    // the story.
    m_savedBgm = AudioManager::getInstance()->getCurrentMusicPath();
    m_storyId = storyId;
    m_onEnd = std::move(onEnd);

    // Only a script that loaded counts as seen, so one that could not be read is told again once it can; one that
    // fails while it plays has been seen as far as it goes, and is not told again on every visit.
    if (useScript()) UserDefaultCache::getInstance()->setBoolForKey(sret("story_%d", storyId), true);
    wireButtons(skippable);
    setUpDownAnimeStart(at("main/window_bg/page"), 25, 0.5f);
    // Shows the opening scene without waiting for a frame. It has to come last, because a script
    // that failed with nothing queued already reaches finish() here.
    update(0);
}

bool Story::useScript() {
    debugPrint(sret("use Story Script %d", m_storyId));
    std::string file = scriptFormat;
    const std::string_view placeholder = "%03d";
    // scriptFormat must contain "%03d"; otherwise find() returns npos and replace() throws. Story
    // 7 becomes "007".
    file.replace(file.find(placeholder), placeholder.size(), sret("%03d", m_storyId));

    engine::ScriptEngine& lua = engine::ScriptEngine::instance();
    // Names this story as the one being scripted, only for as long as the two Lua calls run.
    s_scripted = this;
    engine::ScriptResult result = lua.runFile(file);
    // Saved now because the result of main() overwrites it. The caller wants to know whether the
    // file loaded, not whether main() succeeded.
    const bool loaded = result.ok;
    if (loaded) result = lua.call("main");
    s_scripted = nullptr;
    debugPrint(result ? sret("return=%d", result.integer().value_or(0)) : sret("error=%s", result.error));

    // What a script queued before it failed still plays; one that queued nothing ends at once.
    if (result || !m_incoming.empty()) Ready();
    // Queued behind Ready(), so the end waits for the last tap, choice and fade.
    endScript();
    return loaded;
}

void Story::wireButtons(bool skippable) {
    auto& fast = at<Button>("main/fast_button");
    auto& skip = at<Button>("main/skip_button");
    fast.setVisible(true);
    skip.setVisible(skippable);
    // Without a skip button its place would be empty, so the fast button moves there.
    if (!skippable) fast.setPosition(skip.position());

    onRelease(at<Widget>("main/tap"), Se::Button, [this] { storyTap(); });
    onRelease(fast, Se::Button, [this] { storyFast(); });
    onRelease(skip, Se::Button, [this] { storySkip(); });
    onRelease(at<Button>("main/window_bg/log_button"), Se::Button, [this] { storyLogOpen(); });
    onRelease(at<Button>("main/log/log_close_button"), Se::Button, [this] { storyLogClose(); });
}

void Story::storyFast() {
    m_fast = !m_fast;
    at("main/fast_button/on").setVisible(m_fast);
}

void Story::storySkip() {
    // Only leaves a request, so the screen is not closed from within its own button's handler.
    m_endRequested = true;
}

void Story::storyLogOpen() {
    at("main/log").setVisible(true);
    at<ListView>("main/log/log_list").scrollToEnd();
}

void Story::storyLogClose() {
    at("main/log").setVisible(false);
}

void Story::update(float) {
    if (!m_cmdStopped) {
        // A new batch is taken over only when the old one is used up, which keeps the commands in
        // order.
        if (m_running.empty()) std::swap(m_running, m_incoming);
        mainCmd();
    }
    // Fast mode replaces the tap but still waits until the whole text is shown.
    if (m_fast && m_textShown && m_waitTap) advance();
    // The flag is cleared before finish() runs, so one request ends the story once. Nothing may
    // follow, since finish() closes the screen.
    if (std::exchange(m_endRequested, false)) finish();
}

void Story::mainCmd() {
    while (!m_running.empty() && !m_cmdStopped) {
        // Taken off the queue before it runs, because the command may stop the queue. With A, a
        // stop and B queued, B is then at the front when play goes on.
        const StoryCmd command = std::move(m_running.front());
        m_running.pop_front();
        command();
    }
}

// Holds back the commands behind it until readyCheck() finds nothing left to wait for.
void Story::Ready() {
    push([this] {
        CmdStop();
        schedule(kReadyCheck, 0, [this] { readyCheck(); });
    });
}

void Story::readyCheck() {
    // Each of these ends by itself or by the player's hand: a choice, a tap, or an action on a
    // cover. Portrait movements are asked about next.
    if (m_selecting || m_waitTap || at("main/black_bg_all").hasActions() || at("main/white_bg_all").hasActions())
        return;
    if (std::ranges::any_of(kPortraits, [this](Portrait each) { return portrait(each).hasActions(); })) return;
    CmdStart();
    unschedule(kReadyCheck);
}

void Story::delay(float seconds) {
    push([this, seconds] {
        // Only the time counts here; an open tap or choice does not prolong the pause.
        CmdStop();
        after(seconds, [this] { CmdStart(); });
    });
}

void Story::endScript() {
    push([this] { m_endRequested = true; });
}

void Story::finish() {
    AudioManager& audio = *AudioManager::getInstance();
    audio.stopSimpleSeAll();
    audio.seAllStop();
    audio.playBackgroundMusic(m_savedBgm, kLoopForever, 1.0f);
    // Hands over the value of the last choice, before close() and after the earlier music is back.
    if (m_onEnd) m_onEnd(m_selectedValue);
    close();
}

Sprite& Story::portrait(Portrait which) const {
    return at<Sprite>(sret("main/window_bg/adv/chara_%d", which));
}

void Story::posReset() {
    for (const Portrait each : kPortraits) {
        // Stopping the actions also frees readyCheck(), so a tap can cut a portrait's movement
        // short.
        portrait(each).stopAllActions();
        portrait(each).setPosition(kPortraitHomes[static_cast<int>(each)]);
    }
}

void Story::messageCmd(Portrait speaker, const Message& message) {
    // A message whose condition fails leaves m_waitTap alone, so the next Ready() does not wait
    // for it.
    if (!applies(message.condition)) return;
    m_waitTap = true;
    m_textShown = false;

    for (const Portrait each : kPortraits) {
        portrait(each).setColor(each == speaker ? engine::kWhite : engine::kGray);
        portrait(each).setZOrder(each == speaker ? 2 : 1);
    }
    portrait(speaker).setTexture(sret("chara_adv%d.png", message.chara));
    portrait(speaker).setVisible(true);
    posReset();

    at("main/window_bg/name_head").setVisible(!message.name.empty());
    at<Text>("main/window_bg/name_head/name").setString(message.name);
    playSe(Se::StoryMessage);
    // The flags were reset above, so messageShown() has the last word even if the text is finished
    // at once.
    textDescription(
        at("main/window_bg/text"), message.text, kMessageFontSize, [this] { messageShown(); }, getDescTime());
    logPush(message.name, message.text);
}

void Story::messageShown() {
    m_textShown = true;
    at("main/window_bg/page").setVisible(true);
}

void Story::storyTap() {
    // The first tap completes a text that is still being written, and the next one goes on.
    if (!m_textShown) {
        textDescriptionEnd(at("main/window_bg/text"));
        messageShown();
    } else if (m_waitTap) {
        advance();
    }
    posReset();
}

void Story::advance() {
    // This is what readyCheck() waits for. Texts placed by textPointCmd() go away with the same
    // tap.
    m_waitTap = false;
    at("main/text_area").removeAllChildren();
    at("main/window_bg/page").setVisible(false);
}

void Story::colorChangeCmd(const std::string& text, Color color, int condition) {
    // The label may not exist yet, and then there is nothing to colour.
    auto* label = find<Text>("main/window_bg/text/description");
    if (label && applies(condition)) changeLabelColor(*label, text, color);
}

void Story::textPointCmd(const std::string& text, Vec2 position, float seconds, int fontSize) {
    Node& area = at("main/text_area");
    auto& label = area.add(create<Text>(text, static_cast<float>(fontSize), kFont));
    label.setAlignment(engine::HAlign::Center, engine::VAlign::Center);
    label.setPosition(position);
    label.setOpacity(0);
    label.run(act::fadeIn(0.3f));

    // Without a duration the text stays until advance() removes it, and the queue is held only by
    // the next Ready(). With 2 seconds, the queue stops at once and the timer clears the text.
    if (seconds <= 0) {
        m_waitTap = true;
        return;
    }
    CmdStop();
    after(seconds, [this, &area] {
        CmdStart();
        area.removeAllChildren();
    });
}

void Story::selectCmd(const std::vector<Choice>& choices) {
    // An empty list would set m_selecting with no button to clear it, and Ready() would wait
    // forever.
    if (choices.empty()) return;
    m_selecting = true;
    at("main/select").setVisible(true);
    auto& list = at<ListView>("main/select/list");
    for (const Choice& choice : choices) {
        Node& row = loadLayout("StorySelect.csb");
        row.at<Text>("text").setString(choice.label);
        // The index is read before the row is added, so the first choice gets 0. Index and value
        // are copied because `choice` ends with the loop.
        onRelease(row.at<Button>("button"), Se::None,
                  [this, index = list.itemCount(), value = choice.value] { selectChoice(index, value); });
        list.appendWrapped(row);
    }
}

void Story::selectChoice(int index, int value) {
    m_selectedIndex = index;
    m_selectedValue = value;
    m_selecting = false;
    at("main/select").setVisible(false);
    // Emptied so that the next question starts again at index 0.
    at<ListView>("main/select/list").removeAllItems();
}

void Story::logPush(const std::string& name, const std::string& text) {
    std::vector<std::string> lines = split(text, '\n');
    std::erase(lines, "");
    if (lines.empty()) return;
    // Quotes the whole text across its lines: speaker A with "x", a blank line and "y" gives "A「x"
    // and "y」". A single line gets both marks.
    lines.front() = sret("%s「%s", name, lines.front());
    lines.back() = sret("%s」", lines.back());

    auto& list = at<ListView>("main/log/log_list");
    for (const std::string& line : lines) {
        auto& label = create<Text>(line, 20.0f, kFont);
        label.setOutline(engine::kBlack, 1);
        label.setAnchor({0, 0.5f});
        label.setPosition({25, label.size().height / 2});
        list.appendWrapped(label);
    }
}

void Story::bgCmd(int background) {
    at("main/window_bg").setVisible(true);
    at<Sprite>("main/bg").setTexture(backgroundPicture(background));
    at("main/bg").setVisible(true);
    at("main/allbg").setVisible(false);
}

void Story::allBgCmd(int background, Color tint) {
    // The portraits are children of the window, so they disappear with it.
    at("main/window_bg").setVisible(false);
    auto& picture = at<Sprite>("main/allbg");
    picture.setTexture(backgroundPicture(background));
    picture.setColor(tint);
    picture.setVisible(true);
    at("main/bg").setVisible(false);
}

void Story::blackOutCmd(float seconds) {
    Node& cover = at("main/black_bg_all");
    // With 0 seconds the screen is black at once; otherwise the cover starts transparent and fades
    // in. It stays until blackInCmd() takes it away.
    cover.setOpacity(seconds == 0 ? 255 : 0);
    if (seconds != 0) cover.run(act::fadeIn(seconds));
    cover.setVisible(true);
}

void Story::blackInCmd(float seconds) {
    Node& cover = at("main/black_bg_all");
    if (seconds != 0) return cover.run(act::sequence({act::fadeOut(seconds), act::hide()}));
    cover.setOpacity(0);
    cover.setVisible(false);
}

void Story::flashCmd() {
    Node& cover = at("main/white_bg_all");
    cover.setOpacity(0);
    cover.setVisible(true);
    // Takes 0.4 seconds in all, and Ready() waits for it because the cover has a running action.
    cover.run(act::sequence({act::fadeIn(0.1f), act::fadeOut(0.3f), act::hide()}));
}

void Story::windowCmd(float height, bool withBand) {
    at("main/window_bg/black").setVisible(withBand);
    at("main/window_bg").setY(height);
}
