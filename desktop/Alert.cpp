/*
 * Builds a dialog out of boxes painted pixel by pixel, texts and up to three buttons, and hangs it
 * on the director's overlay. The content is laid out from the bottom up: the buttons first, then
 * the message, then the title. The panel's own box is painted last, because its height follows
 * from that stack. A press removes the dialog and then reports the button's number.
 */
#include "desktop/Alert.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Color kInk = Color::hex(0x2b2350);
constexpr Color kCream = Color::hex(0xfff8ee);
constexpr Color kConfirm = Color::hex(0xff5c9a);
constexpr Color kCancel = Color::hex(0x8c86a8);
constexpr Color kDimmer{24, 18, 56, 170};

constexpr float kPanelWidth = 560;
constexpr float kMargin = 36;
constexpr float kButtonHeight = 84;
constexpr float kButtonGap = 20;
constexpr float kWidestButton = 260;
constexpr float kOutline = 4;
/// Shapes are painted at this many pixels a point, to stay sharp on dense screens.
constexpr float kDensity = 2;

/// An outlined box with round corners. Its lower edge is thicker, as on the game's own panels and buttons.
Picture paintBox(Size points, float radius, Color fill) {
    Bitmap bitmap(static_cast<int>(points.width * kDensity), static_cast<int>(points.height * kDensity));
    // How much of a pixel lies in the round box, from 0 to 1. The distance is taken from the
    // nearest point of the box shrunk by its corner radius. At exactly the radius the result is
    // 0.5, and a quarter of a point further in it is 0.25 * 2 + 0.5 = 1, so the edge is one pixel
    // soft.
    const auto coverage = [&](Vec2 point, Rect box, float corner) {
        // std::clamp needs its lower bound not to exceed the upper. On a button's face, 72 high
        // with corners of 36, the two meet, and std::max keeps them in order.
        const Vec2 nearest(std::clamp(point.x, box.x + corner, std::max(box.x + corner, box.right() - corner)),
                           std::clamp(point.y, box.y + corner, std::max(box.y + corner, box.top() - corner)));
        return std::clamp((corner - (point - nearest).length()) * kDensity + 0.5f, 0.0f, 1.0f);
    };
    // The face begins 4 points from the top and is 12 shorter than the box, which leaves 8 points
    // of outline below it.
    const Rect face(kOutline, kOutline, points.width - 2 * kOutline, points.height - 3 * kOutline);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 point = Vec2(x + 0.5f, y + 0.5f) / kDensity;
            const float alpha = coverage(point, {{}, points}, radius);
            const float inside = coverage(point, face, radius - kOutline);
            // The colours are multiplied by the coverage as well as the alpha, so the bitmap holds
            // premultiplied pixels.
            const auto mix = [&](float edge, float middle) {
                return static_cast<std::uint8_t>(std::lerp(edge, middle, inside) * alpha);
            };
            bitmap.at(x, y) = {mix(kInk.r, fill.r), mix(kInk.g, fill.g), mix(kInk.b, fill.b), mix(255, 255)};
        }
    }
    return Picture::whole(std::make_shared<Texture>(std::move(bitmap)));
}

void showBox(Sprite& sprite, Size size, float radius, Color fill) {
    sprite.setPicture(paintBox(size, radius, fill));
    sprite.setSize(size);
}

Text& makeParagraph(const std::string& words, float fontSize) {
    auto& text = create<Text>(words, fontSize);
    text.setTextColor(kInk);
    text.setAlignment(HAlign::Center);
    text.setBox({kPanelWidth - 2 * kMargin, 0});
    // Anchored at the middle of its lower edge, so a position set while stacking is where the text
    // begins from below.
    text.setAnchor({0.5f, 0});
    return text;
}

Button& makeButton(const std::string& words, float width, Color fill) {
    auto& button = create<Button>();
    showBox(button, {width, kButtonHeight}, kButtonHeight / 2 - 2, fill);
    auto& label = button.add(create<Text>(words, 32), "text");
    label.setOutline(kInk, 3);
    label.setAlignment(HAlign::Center, VAlign::Center);
    label.setBox({width - kMargin, kButtonHeight});
    label.setWrap(false);
    label.setShrinkToFit(true);
    // The face's centre lies 2 points above the button's, because the outline is thicker below.
    label.setPosition(button.size().half() + Vec2(0, kOutline / 2));
    return button;
}

// The first button confirms and lies on the right, as in the game's dialogs.
void addButtons(Node& panel, const AlertButtons& buttons, const std::function<void(int)>& press) {
    const auto count = static_cast<float>(std::ranges::count_if(buttons, &std::optional<std::string>::has_value));
    // One button gets the full 260, two get 508 / 2 - 20 = 234 each, and three get 149 after
    // rounding down. The first button always exists, so the count is not zero.
    const float width =
        std::floor(std::min(kWidestButton, (kPanelWidth - 2 * kMargin + kButtonGap) / count - kButtonGap));
    // Centre of the rightmost button. Two buttons stand at (560 + 254) / 2 = 407 and at 407 - 254
    // = 153, evenly about the middle, 280.
    float x = (kPanelWidth + (count - 1) * (width + kButtonGap)) / 2;
    for (int number = 0; number < std::ssize(buttons); ++number) {
        if (!buttons[number]) continue;
        Button& button = makeButton(*buttons[number], width, number == 0 ? kConfirm : kCancel);
        panel.add(button, "button_" + std::to_string(number)).setPosition({x, kMargin + kButtonHeight / 2});
        button.onTouch([press, number](Widget&, const Touch& touch) {
            if (touch.phase == TouchPhase::Ended) press(number);
        });
        x -= width + kButtonGap;
    }
}

}  // namespace

void openAlert(const std::string& title, const std::string& message, const AlertButtons& buttons,
               std::function<void(int)> onPress) {
    Director& director = Director::instance();
    auto& alert = director.overlay().add(create<Panel>(director.designSize(), kDimmer), "alert");
    alert.setTouchEnabled(true);
    auto& panel = alert.add(create<Sprite>(), "panel");
    panel.setPosition(alert.size().half());

    addButtons(panel, buttons, [&alert, onPress = std::move(onPress)](int number) {
        // Removed before onPress runs, so an alert opened from there does not share the overlay
        // with this one.
        alert.removeFromParent();
        if (onPress) onPress(number);
    });
    float y = 2 * kMargin + kButtonHeight;
    const auto stack = [&](Text& text, const char* name) {
        // An empty text takes up neither height nor gap.
        if (text.string().empty()) return;
        panel.add(text, name).setPosition({kPanelWidth / 2, y});
        y += text.size().height + kButtonGap;
    };
    stack(makeParagraph(message, 26), "message");
    stack(makeParagraph(title, 34), "title");
    // y already includes the gap above the last text, so 46 points stay free over it. With no
    // texts at all the height is 156 + 26 = 182.
    showBox(panel, {kPanelWidth, std::ceil(y + kMargin - kButtonGap / 2)}, 28, kCream);
}

bool isAlertOpen() {
    // Anything on the overlay counts, not just a node named "alert".
    return !Director::instance().overlay().children().empty();
}

}  // namespace desktop
