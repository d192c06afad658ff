// What the two upgrade screens share: rows whose levels the player buys, step by step, with training parameters.
// Nothing is stored or sent from here; the training screen applies the result.
#pragma once

#include <string>
#include <vector>

#include "Game/Training/TraningResultData.h"
#include "System/Screen.h"

class Popup;

/// Writes the five values into the texts "param_0" to "param_4" of `holder`.
void showParams(const Node& holder, const ParamValues& values);

/// Writes a value into `<name>_0` and what it will be into `<name>_1`, which is yellow when it `rises`.
void showChange(const Node& holder, const std::string& name, int before, int after, bool rises);

class TraningUpgrade : public Screen {
public:
    virtual void Setting(const std::string& charaId) = 0;

    /// Called once, when the player confirms, just before the screen closes.
    TraningResultCallback resultCallback;

protected:
    /// Loads the layout and lists a row for each name.
    void setUp(const std::string& layout, const std::vector<std::string>& rowNames, Se resetSe);
    UserCharaData chara() const;
    ParamValues paramsLeft() const;
    /// The handler of the dialog's confirm button: it reports `result` with the costs filled in, and closes both.
    TouchHandler confirmation(Popup& dialog, TraningResultData result);

    /// A row's level as it is stored, and the highest it can reach.
    virtual int storedLevel(const UserCharaData& chara, int row) const = 0;
    virtual int topLevel(int row) const = 0;
    /// The cost of the row's next step when it stands at `level`.
    virtual ParamValues getNextExp(int row, int level) const = 0;
    virtual std::string levelText(int row, int level) const = 0;
    /// Asks to confirm the chosen steps; there is at least one.
    virtual void decide() = 0;

    std::string m_charaId;
    /// The steps chosen in each row.
    std::vector<int> m_plusCount;

private:
    int chosenLevel(int row) const { return storedLevel(chara(), row) + m_plusCount[row]; }
    bool anyChosen() const;
    bool canAdd(int row) const;
    void plus(int row);
    void minus(int row);
    void showRows();

    ParamValues m_paramCost{};
};
