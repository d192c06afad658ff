// The dialog behind every question, notice and confirmation:
//
//     showDialog("卒業確認", "卒業しますか？", {"キャンセル"}, {"卒業する", [this] { sell(); }, Se::Decide});
#pragma once

#include <string>
#include <vector>

#include "System/Screen.h"

/// Asks a dialog to colour every occurrence of a text in its message.
struct ColorString {
    Color color = engine::kBlack;
    std::string text;
};
using ColorList = std::vector<ColorString>;

ColorList createColorList(const std::string& text, Color color);

/// Colours every occurrence of `text` in the label. The letters keep their opacity.
void changeLabelColor(Text& label, const std::string& text, Color color);
void changeLabelAllColor(Text& label, const std::string& text, Color color, Color unused);

/// When released, a dialog's button plays its sound, closes the dialog and then acts.
struct DialogButton {
    std::string text;
    Callback action;
    Se sound = Se::Button;
    bool closes = true;
};

class Popup : public Screen {
public:
    enum class NUM { One, Two };

    /// The handlers hear every phase of a touch on their button, and close the dialog themselves.
    void Setting(NUM buttons, const std::string& title, const std::string& message, const std::string& text0,
                 const std::string& text1, TouchHandler handler0, TouchHandler handler1, const ColorList& colors = {});

    /// The usual dialogs, with one button and with two.
    void notify(const std::string& title, const std::string& message, const DialogButton& button,
                const ColorList& colors = {});
    void ask(const std::string& title, const std::string& message, const DialogButton& left, const DialogButton& right,
             const ColorList& colors = {});

    /// The handler that does to this dialog what `button` says.
    TouchHandler handlerFor(DialogButton button);

protected:
    virtual std::string getCsdName() const { return "Popup.csb"; }
};

/// For long messages.
class LargePopup : public Popup {
protected:
    std::string getCsdName() const override { return "LargePopup.csb"; }
};

/// Opens a Popup over a grey backing.
Popup& showNotice(const std::string& title, const std::string& message, const DialogButton& button = {"閉じる"},
                  const ColorList& colors = {});
Popup& showDialog(const std::string& title, const std::string& message, const DialogButton& left,
                  const DialogButton& right, const ColorList& colors = {});
