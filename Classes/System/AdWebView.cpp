/*
 * Each view sets its size, loads its address from the host's settings and schedules its updates,
 * all in its constructor.
 */
#include "System/AdWebView.h"

#include "System/Format.h"
#include "System/Log.h"
#include "engine/scene/Director.h"
#include "host/Settings.h"

namespace {

constexpr float kBannerHeight = 100;
// One rectangle gives both the size, 152 by 114, and the position, 0 and 800.
constexpr engine::Rect kIconArea{0, 800, 152, 114};

}  // namespace

AdWebView::AdWebView() {
    gameLog(sret("AdWebView::init() %d", 0));
    setSize({engine::Director::instance().designSize().width, kBannerHeight});
    gameLog("android");
    load(host::settings().adBannerAddress);
    scheduleUpdate();
}

AdIconWebView::AdIconWebView() {
    setName("icon");
    setSize(kIconArea.size());
    setPosition(kIconArea.origin());
    setSwallowTouches(false);
    load(host::settings().adIconAddress);
    scheduleUpdate();
}
