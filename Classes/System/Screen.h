// The base of every screen, page and dialog: a layer that shows one layout as its child "menu".
// This header also brings what nearly every screen needs: sprites, texts, buttons, timelines, sounds and sret.
#pragma once

#include <string>
#include <string_view>

#include "System/Buttons.h"
#include "System/EngineNames.h"
#include "System/Format.h"
#include "System/PlaySe.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using engine::loadLayout;
using engine::Loop;
using engine::playTimeline;

class Screen : public Layer {
public:
    /// The root of the loaded layout.
    Node& menu() const { return Node::at("menu"); }

    /// Like Node's, but starting at the layout: `at<Text>("main/board/name")`.
    template <class T = Node>
    T& at(std::string_view path) const {
        return menu().at<T>(path);
    }
    template <class T = Node>
    T* find(std::string_view path) const {
        const Node* root = Node::find("menu");
        return root ? root->find<T>(path) : nullptr;
    }

    /// Takes the screen away. It may do this from its own callbacks, and stays alive until the next frame.
    void close();

protected:
    /// Loads the layout in place of any earlier one, takes its size and schedules update().
    Node& loadMenu(const std::string& file);

    /// Plays one of the layout's animations on a new timeline.
    Timeline& playMenu(const std::string& animation, Loop loop = Loop::No, Callback onEnd = {});

private:
    std::string m_layoutFile;
};

/// Appends a row of the layout `file` to the list and returns it for filling in. The rows of a list slide in one
/// after another, `gap` seconds apart, each with its sound.
Node& appendStaggeredRow(ListView& list, const std::string& file, float gap = 0.05f);
