// Receives the host's answers for as long as it exists. They may come on any thread, so all but the audio start-up
// are handed to the main thread.
#pragma once

#include "host/Host.h"

class HostListener : public host::Listener {
public:
    HostListener() { host::setListener(this); }
    ~HostListener() override { host::setListener(nullptr); }
    HostListener(const HostListener&) = delete;
    HostListener& operator=(const HostListener&) = delete;

    void SyncSuccess(const std::string& response) override;
    void SyncError() override;
    void ReScript() override;
    void onClickCallback(int buttonType, int dialogId) override;
    void onMovieCallback() override;
    void onShareCallback(int bonusType) override;
    void initAudio(const host::AudioEnvironment& environment) override;
};
