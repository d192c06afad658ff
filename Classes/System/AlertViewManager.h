// Dialogs that the host draws over the game, and the callbacks that wait for their buttons.
#pragma once

#include <functional>
#include <map>
#include <string>

class AlertViewManager {
public:
    /// The pressed button, as the host reports it.
    enum class ButtonType { First, Second, Third };
    enum class ButtonCount { One = 1, Two, Three };
    using Callback = std::function<void(ButtonType)>;

    static AlertViewManager* getInstance();
    void reset();

    void showAlertView(const std::string& title, const std::string& message, Callback callback, ButtonCount count,
                       const std::string& first, const std::string& second = {}, const std::string& third = {});

    /// Runs and forgets the callback of dialog `id`.
    void onClickCallback(ButtonType button, int id);

private:
    static void showAlertViewMain(const std::string& title, const std::string& message, ButtonCount count,
                                  const std::string& first, const std::string& second, const std::string& third,
                                  int id);

    int m_nextId = 0;
    std::map<int, Callback> m_callbacks;
};
