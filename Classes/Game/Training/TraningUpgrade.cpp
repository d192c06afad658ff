/*
 * Lets the player choose level steps row by row and keeps their price as a running total. A plus
 * adds the cost of its step, a minus takes the same cost off again, and the rows are then redrawn
 * from the counts and the total. The character's stored values stay as they are throughout; the
 * handler from confirmation passes the negated total to resultCallback. setUp has to come first,
 * because it sizes the counts that the other methods index by row.
 */
#include "Game/Training/TraningUpgrade.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "engine/ui/ListView.h"

void showParams(const Node& holder, const ParamValues& values) {
    for (std::size_t k = 0; k < values.size(); ++k)
        holder.at<Text>(sret("param_%d", k)).setString(sret("%d", values[k]));
}

void showChange(const Node& holder, const std::string& name, int before, int after, bool rises) {
    constexpr Color kYellow{255, 255, 0};
    holder.at<Text>(name + "_0").setString(sret("%d", before));
    auto& next = holder.at<Text>(name + "_1");
    next.setString(sret("%d", after));
    next.setColor(rises ? kYellow : engine::kWhite);
}

// m_charaId must be set before this runs, since the name and the first drawing of the rows are
// read through chara().
void TraningUpgrade::setUp(const std::string& layout, const std::vector<std::string>& rowNames, Se resetSe) {
    loadMenu(layout);
    m_plusCount.assign(rowNames.size(), 0);
    at<Text>("status/name").setString(convertString(masterRow("chara", chara().masterId), "name"));
    onRelease(at<Button>("close_button"), Se::Button, [this] { close(); });
    onRelease(at<Button>("decide_button"), Se::Button, [this] {
        if (anyChosen()) decide();
    });
    onRelease(at<Button>("reset_button"), Se::Button, [this, resetSe] {
        playSe(resetSe);
        std::ranges::fill(m_plusCount, 0);
        // The total is cleared together with the counts; a cost left behind would lower what
        // paramsLeft offers.
        m_paramCost = {};
        showRows();
    });

    auto& list = at<ListView>("list");
    for (const std::string& name : rowNames) {
        Node& line = loadLayout("TraningSkillupLine.csb");
        line.setName("line");
        line.at<Text>("name").setString(name);
        // itemCount is read before the line is appended, so the first line captures 0, the second
        // 1, matching the indexes of m_plusCount.
        onTap(line.at<Button>("plus_button"), Se::Button, [this, row = list.itemCount()] { plus(row); });
        onTap(line.at<Button>("minus_button"), Se::Button, [this, row = list.itemCount()] { minus(row); });
        list.appendWrapped(line);
    }
    showRows();
}

UserCharaData TraningUpgrade::chara() const {
    return playerRecords().getCharaData(m_charaId);
}

ParamValues TraningUpgrade::paramsLeft() const {
    const UserCharaData trainee = chara();
    ParamValues left{};
    for (int k = 0; k < UserCharaData::kParamCount; ++k) left[k] = trainee.getParam(k) - m_paramCost[k];
    return left;
}

bool TraningUpgrade::anyChosen() const {
    return std::ranges::any_of(m_plusCount, [](int steps) { return steps > 0; });
}

// Each of the five costs must be covered by itself: {10, 5, 0, 0, 0} against {12, 4, 0, 0, 0} left
// fails on the second, whatever remains of the first.
bool TraningUpgrade::canAdd(int row) const {
    const int level = chosenLevel(row);
    return level < topLevel(row) && std::ranges::equal(getNextExp(row, level), paramsLeft(), std::less_equal());
}

void TraningUpgrade::plus(int row) {
    if (!canAdd(row)) return;
    // The cost is read before the count rises, because getNextExp prices the step that starts at
    // the level it is given.
    std::ranges::transform(m_paramCost, getNextExp(row, chosenLevel(row)), m_paramCost.begin(), std::plus());
    ++m_plusCount[row];
    showRows();
}

void TraningUpgrade::minus(int row) {
    if (m_plusCount[row] == 0) return;
    // The count drops first so that the refund equals the price paid. From stored level 3 with two
    // steps, plus charged for levels 3 and 4; the count falls to 1 and the cost at level 4 comes
    // back.
    --m_plusCount[row];
    std::ranges::transform(m_paramCost, getNextExp(row, chosenLevel(row)), m_paramCost.begin(), std::minus());
    showRows();
}

void TraningUpgrade::showRows() {
    const ParamValues left = paramsLeft();
    const auto& list = at<ListView>("list");
    for (int row = 0; row < list.itemCount(); ++row) {
        const Node& line = list.item(row).at("line");
        // This is asked for a row at its top level too, so getNextExp has to answer for that
        // level.
        const ParamValues costs = getNextExp(row, chosenLevel(row));
        line.at<Text>("lv").setString(levelText(row, chosenLevel(row)));
        showParams(line.at("param"), costs);
        for (std::size_t k = 0; k < costs.size(); ++k) {
            line.at(sret("param/param_%d", k)).setColor(costs[k] > left[k] ? engine::kGray : engine::kWhite);
        }
        setAvailable(line.at<Button>("plus_button"), canAdd(row));
        setAvailable(line.at<Button>("minus_button"), m_plusCount[row] > 0);
    }
    setAvailable(at<Button>("reset_button"), anyChosen());
    showParams(at("now_param"), left);
}

// The costs are copied when the dialog is built, as negative changes: a total of 30 becomes -30.
TouchHandler TraningUpgrade::confirmation(Popup& dialog, TraningResultData result) {
    std::ranges::transform(m_paramCost, result.paramDelta.begin(), std::negate());
    const TouchHandler confirm = dialog.handlerFor({.action = guarded([this, result] {
                                                        if (resultCallback) resultCallback(result);
                                                        close();
                                                    })});
    // The sound belongs to the start of the touch, while every phase is still passed on to the
    // dialog's own handler.
    return [confirm](Widget& button, const Touch& touch) {
        if (touch.phase == TouchPhase::Began) playSe(Se::Decide);
        confirm(button, touch);
    };
}
