// Small effects that many screens share: pulsing, blinking and bobbing, the glint, the shake and typewriter text.
#pragma once

#include <string>

#include "System/EngineNames.h"

/// The action tag of the endless effects. A node runs one at a time: starting a second changes nothing.
constexpr int kEndlessEffect = 255;

/// `seconds` is the time of each leg, there and back.
void setScaleAnimeStart(Node& node, float seconds);
void setFadeAnimeStart(Node& node, float seconds);
void setUpDownAnimeStart(Node& node, float distance, float seconds);
void setLeftRightAnimeStart(Node& node, float distance, float seconds);
void setRightLeftAnimeStart(Node& node, float distance, float seconds);

void setScaleAnimeStop(Node& node);
void setFadeAnimeStop(Node& node);
void setUpDownAnimeStop(Node& node);
void setLeftRightAnimeStop(Node& node);
void setRightLeftAnimeStop(Node& node);

/// Turns the children "right" and "left" slowly against each other.
void loopAnimeStart(Node& node);

/// Sweeps a streak of light across the node's area, again and again. A clipping node takes over the node's name, place
/// and children, so look it up again afterwards.
void setMaskFlash(Node& node, float seconds);

/// Jolts its target by up to `strength` points on each axis, and puts it back: `node.run(Shake::create(0.3f, 10))`.
class Shake : public engine::IntervalAction {
public:
    static engine::ActionRef create(float seconds, Vec2 strength);
    static engine::ActionRef create(float seconds, float strength) { return create(seconds, {strength, strength}); }

    Shake(float seconds, Vec2 strength) : IntervalAction(seconds), m_strength(strength) {}

private:
    void apply(Node& node, float progress) override;
    void finish(Node& node) override { displace(node, {}); }
    /// Takes back only its own jolt, so that overlapping shakes also leave the node where it was.
    void displace(Node& node, Vec2 offset);

    Vec2 m_strength;
    Vec2 m_offset;
};

/// Types white text letter by letter into a new child "description", whose top left is the node's origin.
Text& textDescription(Node& node, const std::string& text, float fontSize, Callback onEnd, float interval);
/// Shows all of that text at once; its `onEnd` never comes.
void textDescriptionEnd(Node& node);

/// Replaces the child `name` by a player of that motion. 0 loops is endless.
void addAnime(Node& node, const std::string& name, const std::string& file, const std::string& dataKey,
              const std::string& motion, Callback onEnd, int loops);
void removeAnime(Node& node, const std::string& name);

/// A bobbing arrow above the node, as its sibling.
void drawHand(Node& node);
void drawHandRemove(Node& node);

/// Shifts a button's shadow while the button is pressed.
void fitButtonShadow(Node& shadow, const Touch& touch);

/// Whether `point` stands within an area that is anchored at its centre.
bool checkPoint(const Node& area, const Node& point);
