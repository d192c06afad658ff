// Turns the description of a node in a layout file into the recipe that builds it.
#include <map>

#include "engine/layout/LayoutReader.h"
#include "engine/scene/Particles.h"
#include "engine/text/BitmapText.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

/// One node's description, and the recipe that its settings go into.
class Description {
public:
    // Keeps references to both arguments, so it must not outlive them. readNode makes one just for
    // the length of a single read call.
    Description(const LayoutReader& reader, NodeRecipe& recipe) : m_reader(reader), m_recipe(recipe) {}

    LayoutReader operator[](const std::string& name) const { return m_reader[name]; }
    bool has(const std::string& name) const { return m_reader[name].exists(); }

    /// Has every node built from the recipe call `setter` with these values.
    template <class Owner, class Result, class... Parameters, class... Values>
    void set(Result (Owner::*setter)(Parameters...), Values... values) const {
        // The values are captured by copy because the setting runs later, on nodes built from the
        // recipe, when the reader may be gone. The cast to Owner is unchecked: a setter may be
        // recorded only if the node made for this type really is an Owner. kNodeTypes has to keep
        // that pairing right.
        m_recipe.settings.emplace_back([=](Node& node) { (static_cast<Owner&>(node).*setter)(values...); });
    }

    /// The same for the value of the member `name`, if it is there.
    template <class Owner, class Result, class Parameter>
    void take(const std::string& name, Result (Owner::*setter)(Parameter)) const {
        using Value = std::remove_cvref_t<Parameter>;
        const LayoutReader value = m_reader[name];
        // An absent member records nothing, so the node keeps its own default and is not set to 0,
        // false or an empty text.
        if (!value.exists()) return;
        // bool has to be tested before the arithmetic types, since it is one of them. Whole-number
        // parameters are cut off, not rounded: 2.7 becomes 2. Whatever is left over is read as
        // text, and the closure then owns the string.
        if constexpr (std::is_same_v<Value, bool>) {
            set(setter, value.flag());
        } else if constexpr (std::is_arithmetic_v<Value>) {
            set(setter, static_cast<Value>(value.number()));
        } else if constexpr (std::is_same_v<Value, Color>) {
            set(setter, value.color());
        } else {
            set(setter, value.text());
        }
    }

    /// The member's place among `names`; the first if it is absent.
    template <class Enum>
    Enum choice(const std::string& name, std::initializer_list<std::string_view> names) const {
        // A value that is not a text also ends up as the first name, but text() has recorded the
        // error by then.
        const std::string chosen = m_reader[name].text(*names.begin());
        for (const std::string_view& each : names) {
            // `each` is a reference into the list, so its address minus the start is its index:
            // "center" in {"left", "center", "right"} gives 1. The names must therefore stand in
            // the order of the enum's values, counted from 0, and a loop over copies would break
            // the subtraction.
            if (each == chosen) return static_cast<Enum>(&each - names.begin());
        }
        m_reader[name].fail("unknown value \"" + chosen + "\"");
        return {};
    }

private:
    const LayoutReader& m_reader;
    NodeRecipe& m_recipe;
};

void readPlain(const Description& node) {
    // Read once, because both the size and the clip rectangle below use it.
    const Size size(node["width"].number(), node["height"].number());
    // The common scale is the fallback for each axis: "scale" 2 with "scaleY" 3 gives 2 across and
    // 3 down.
    const float scale = node["scale"].number(1);
    node.take("name", &Node::setName);
    // Position and anchor are recorded even when absent, as zeros, unlike the members that go
    // through take().
    node.set(&Node::setPosition, Vec2(node["x"].number(), node["y"].number()));
    node.set(&Node::setAnchor, Vec2(node["anchorX"].number(), node["anchorY"].number()));
    node.set(&Node::setScaleX, node["scaleX"].number(scale));
    node.set(&Node::setScaleY, node["scaleY"].number(scale));
    // Without this test a node with neither member would be given the size 0 x 0. If just one is
    // present, the other counts as 0.
    if (node.has("width") || node.has("height")) node.set(&Node::setSize, size);
    // The rectangle comes from the width and height in the description, not from the node's size
    // at run time, so a clipped node needs both members.
    if (node["clip"].flag()) node.set(&Node::setClip, Rect({}, size));
    if (node["ignoresClips"].flag()) node.set(&Node::setIgnoresClips, true);
    node.take("rotation", &Node::setRotation);
    node.take("opacity", &Node::setOpacity);
    node.take("color", &Node::setColor);
    node.take("visible", &Node::setVisible);
    node.take("tag", &Node::setTag);
    node.take("z", &Node::setZOrder);
}

// The readers build on one another: readButton starts with readSprite, which starts with
// readWidget, which starts with readPlain. General settings therefore stand before the special
// ones in the recipe, and a member added to readPlain is understood by all node types.
void readWidget(const Description& node) {
    readPlain(node);
    node.take("touch", &Widget::setTouchEnabled);
    node.take("swallow", &Widget::setSwallowTouches);
}

void readPanel(const Description& node) {
    readWidget(node);
    node.take("fill", &Panel::setFill);
}

void readSprite(const Description& node) {
    readWidget(node);
    node.take("picture", &Sprite::setTexture);
    node.take("additive", &Sprite::setAdditive);
    node.take("flipX", &Sprite::setFlipX);
    // An empty list leaves the insets alone. Any length other than 0 or 4 is an error, recorded
    // against the path of "slice".
    const std::vector<LayoutReader> slice = node["slice"].elements();
    if (slice.size() == 4) {
        node.set(&Sprite::setInsets,
                 Insets{slice[0].number(), slice[1].number(), slice[2].number(), slice[3].number()});
    } else if (!slice.empty()) {
        node["slice"].fail("expected [left, top, right, bottom]");
    }
}

void readButton(const Description& node) {
    readSprite(node);
    node.take("disabledPicture", &Button::setDisabledTexture);
}

void readLoadingBar(const Description& node) {
    readSprite(node);
    // Feeds the same setter as "flipX" in readSprite and is recorded after it.
    node.take("reverse", &Sprite::setFlipX);
    node.take("percent", &LoadingBar::setPercent);
}

void readLabel(const Description& node) {
    readWidget(node);
    node.take("text", &Label::setString);
    node.take("wrap", &Label::setWrap);
    node.take("shrink", &Label::setShrinkToFit);
    // Both alignments go through one setter, so they are recorded together even if neither is
    // given. The first names, "left" and "top", are then the defaults.
    node.set(&Label::setAlignment, node.choice<HAlign>("align", {"left", "center", "right"}),
             node.choice<VAlign>("valign", {"top", "center", "bottom"}));
}

void readText(const Description& node) {
    readLabel(node);
    node.take("font", &Text::setFont);
    node.take("fontSize", &Text::setFontSize);
    node.take("lineSpacing", &Text::setLineSpacing);
    node.take("textColor", &Text::setTextColor);
    // The width decides whether there is an outline: "outlineColor" alone has no effect, and
    // "outline" alone gives a black one.
    if (node.has("outline")) node.set(&Text::setOutline, node["outlineColor"].color(kBlack), node["outline"].number());
}

void readBitmapText(const Description& node) {
    readLabel(node);
    node.take("font", &BitmapText::setFont);
}

void readList(const Description& node) {
    readWidget(node);
    node.take("horizontal", &ListView::setHorizontal);
    node.take("centered", &ListView::setCentered);
    // One setter takes both numbers, so giving just "spacing" sets the padding to 0.
    node.set(&ListView::setSpacing, node["spacing"].number(), node["padding"].number());
}

void readEditBox(const Description& node) {
    readWidget(node);
    node.take("fontSize", &EditBox::setFontSize);
    node.take("textColor", &EditBox::setTextColor);
    node.take("maxLength", &EditBox::setMaxLength);
    node.set(&EditBox::setPlaceholder, node["placeholder"].text(), kGray);
}

void readParticles(const Description& node) {
    // Starts from readPlain and not readWidget, so "touch" and "swallow" are not read for
    // particles.
    readPlain(node);
    node.take("file", &Particles::setEffect);
    node.take("additive", &Particles::setAdditive);
}

// Pairs the function that creates a node with the one that reads its settings. The two must agree:
// `read` may record setters only of the class that `make` creates or of its bases, because
// Description::set casts without a check.
struct NodeType {
    Node& (*make)();
    void (*read)(const Description&);
};

template <class T>
Node& make() {
    return create<T>();
}

/// A plain "Node" is built as a widget, so that any node of a layout can be given a touch handler.
const std::map<std::string, NodeType> kNodeTypes = {
    {"Node", {make<Widget>, readWidget}},
    {"Layer", {make<Layer>, readPlain}},
    {"Panel", {make<Panel>, readPanel}},
    {"Sprite", {make<Sprite>, readSprite}},
    {"Image", {make<Sprite>, readSprite}},
    {"Button", {make<Button>, readButton}},
    {"LoadingBar", {make<LoadingBar>, readLoadingBar}},
    {"Text", {make<Text>, readText}},
    {"BitmapText", {make<BitmapText>, readBitmapText}},
    {"ListView", {make<ListView>, readList}},
    {"PageView", {make<PageView>, readList}},
    {"EditBox", {make<EditBox>, readEditBox}},
    {"Particles", {make<Particles>, readParticles}},
};

}  // namespace

NodeRecipe readNode(const LayoutReader& description) {
    NodeRecipe recipe;
    // A missing "type" means "Node".
    const std::string typeName = description["type"].text("Node");
    const auto type = kNodeTypes.find(typeName);
    if (type == kNodeTypes.end()) {
        description.fail("unknown type \"" + typeName + "\"");
        // The recipe goes back without a `make` from the table, and the children of an unknown
        // type are not read.
        return recipe;
    }
    recipe.make = type->second.make;
    type->second.read({description, recipe});
    for (const LayoutReader& child : description["children"].elements()) {
        // A named child gets a path of names in place of list positions. Beneath "menu", a bad "x"
        // in the child "play" is reported at "menu/play.x", while in an unnamed first child it is
        // reported at "menu.children[0].x".
        const std::string name = child["name"].text();
        recipe.children.push_back(readNode(name.empty() ? child : child.called(description.place() + "/" + name)));
    }
    return recipe;
}

}  // namespace engine
