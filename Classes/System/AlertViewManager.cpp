/*
 * Hands dialogs to the host and matches each answer to its callback by number. showAlertView files
 * the callback under a fresh id and sends that id along; the host later returns it through
 * onClickCallback.
 */
#include "System/AlertViewManager.h"

#include "host/Host.h"

namespace {

// Lies outside the range of issued ids, which starts at 0, so an answer to a dialog without a
// callback finds no entry.
constexpr int kNoDialogId = -1;
constexpr int kLastDialogId = 0x7ffffffe;

}  // namespace

AlertViewManager* AlertViewManager::getInstance() {
    static AlertViewManager instance;
    return &instance;
}

void AlertViewManager::reset() {
    *this = {};
}

void AlertViewManager::showAlertView(const std::string& title, const std::string& message, Callback callback,
                                     ButtonCount count, const std::string& first, const std::string& second,
                                     const std::string& third) {
    int id = kNoDialogId;
    if (callback) {
        id = m_nextId;
        m_callbacks.try_emplace(id, std::move(callback));
        // Starts again at 0 after the last id, so the number never overflows into negative values.
        m_nextId = id == kLastDialogId ? 0 : id + 1;
    }
    showAlertViewMain(title, message, count, first, second, third, id);
}

void AlertViewManager::showAlertViewMain(const std::string& title, const std::string& message, ButtonCount count,
                                         const std::string& first, const std::string& second, const std::string& third,
                                         int id) {
    host::Host* host = host::current();
    if (!host) return;
    // The host takes the second label ahead of the first. Labels beyond the button count are sent
    // as absent, even if the caller gave them.
    host->showAlert(title, message, count >= ButtonCount::Two ? std::optional(second) : std::nullopt, first,
                    count >= ButtonCount::Three ? std::optional(third) : std::nullopt, id);
}

void AlertViewManager::onClickCallback(ButtonType button, int id) {
    // The entry leaves the map before its callback runs, so the callback may open another dialog,
    // and a repeated answer does nothing.
    if (const auto entry = m_callbacks.extract(id)) entry.mapped()(button);
}
