// The engine's everyday names, so that screens need not spell out the namespace.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
// A using-declaration needs its name declared beforehand, and these forward declarations are
// enough for that. Pointers and references to the classes work with nothing more, but code that
// creates one or calls its methods needs the header that defines the class.
class BitmapText;
class Button;
class EditBox;
class Json;
class ListView;
class LoadingBar;
class PageView;
class Sprite;
class Text;
class Timeline;
}  // namespace engine

namespace act = engine::act;

using engine::BitmapText;
using engine::Button;
using engine::Callback;
using engine::Color;
using engine::create;
using engine::EditBox;
using engine::Json;
using engine::kCenter;
using engine::Layer;
using engine::ListView;
using engine::LoadingBar;
using engine::Node;
using engine::PageView;
using engine::Ref;
using engine::Size;
using engine::Sprite;
using engine::Text;
using engine::Timeline;
using engine::Touch;
using engine::TouchHandler;
using engine::TouchPhase;
using engine::Vec2;
using engine::Weak;
using engine::Widget;
