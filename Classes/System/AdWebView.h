// Web views for an advertising banner and an advertising icon.
#pragma once

#include "engine/ui/WebView.h"

class AdWebView : public engine::WebView {
public:
    AdWebView();
};

class AdIconWebView : public engine::WebView {
public:
    AdIconWebView();

    void setIcon(bool shown) { setVisible(shown); }
};
