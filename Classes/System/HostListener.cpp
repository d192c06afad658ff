/*
 * Carries the host's callbacks into the game. Transfer answers go to the request queue, dialog
 * clicks to the alert manager, and finished movies and shares to their helpers, each as a task
 * posted to the main thread. Audio start-up runs directly on the calling thread.
 */
#include "System/HostListener.h"

#include "System/AdUtils.h"
#include "System/AlertViewManager.h"
#include "System/AudioManager.h"
#include "System/DBManager.h"
#include "System/Format.h"
#include "System/HostBridges.h"
#include "System/Log.h"
#include "core/MainThread.h"

namespace {

// The queue is looked up when the task runs, not when it is posted, so an answer that finds no
// queue by then is dropped.
void postToRequestQueue(std::function<void(DBManager&)> work) {
    engine::postToMainThread([work = std::move(work)] {
        if (DBManager* queue = DBManager::getInstance()) work(*queue);
    });
}

}  // namespace

void HostListener::SyncSuccess(const std::string& response) {
    // Captured by value, since the task may run after the caller's string is gone.
    postToRequestQueue([response](DBManager& queue) { queue.receiveAnswer(response); });
}

void HostListener::SyncError() {
    postToRequestQueue(&DBManager::transferFailed);
}

void HostListener::ReScript() {
    postToRequestQueue(&DBManager::reScript);
}

void HostListener::onClickCallback(int buttonType, int dialogId) {
    engine::postToMainThread([=] {
        gameLog(sret("buttonType %d index %d", buttonType, dialogId));
        AlertViewManager::getInstance()->onClickCallback(AlertViewManager::ButtonType{buttonType}, dialogId);
    });
}

void HostListener::onMovieCallback() {
    engine::postToMainThread([] {
        gameLog("onMovieCallback");
        AdUtils::showMovieEnd();
    });
}

void HostListener::onShareCallback(int bonusType) {
    engine::postToMainThread([=] { ShareUtils::Result(bonusType); });
}

// The leading :: picks the free function; without it the name would find this member.
void HostListener::initAudio(const host::AudioEnvironment& environment) {
    ::initAudio(environment.silent ? audio::Output::Silent : audio::Output::Device);
}
