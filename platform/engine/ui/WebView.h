// Shows the headings, paragraphs, lists and tables of an HTML page as a scrolling column.
#pragma once

#include "engine/net/HttpClient.h"
#include "engine/ui/ListView.h"

namespace engine {

class WebView : public ListView {
public:
    /// Fetches the page off the main thread, then calls onLoaded or onFailed. Set the size before the answer comes.
    void load(const std::string& url);
    /// Returns false, and shows nothing, for what is no HTML.
    bool showHtml(const std::string& html);

    void onLoaded(Callback callback) { m_onLoaded = std::move(callback); }
    void onFailed(Callback callback) { m_onFailed = std::move(callback); }

    std::string describe() const override { return m_url; }

private:
    HttpClient m_http;
    std::string m_url;
    Callback m_onLoaded;
    Callback m_onFailed;
};

}  // namespace engine
