// A spray of small pictures, which starts as soon as it is in the scene. Its ".plist" file is a JSON object; a range
// is a number, or [least, most] to pick from at random.
//
//     "image"     the picture: a file in the same folder, or any picture's name
//     "burst"     how many appear at the start                  "rate"      how many more appear each second
//     "duration"  for how long they do, in seconds; -1 is for ever
//     "life"      range, seconds                                "size"      range, width in points
//     "area"      [width, height] of the box they appear in     "radius"    range, how far out along their angle
//     "angle"     range, degrees anticlockwise from the right   "speed"     range, points a second along the angle
//     "gravity"   [x, y], points a second squared               "drag"      how fast they slow down, per second
//     "spin"      range, degrees a second                       "endScale"  their size at the end, as a factor
//     "colors"    0xRRGGBB numbers to pick from                 "opacity"   0 to 1
//     "fadeIn"    share of the life                             "fadeOut"   share of the life
//     "additive"  whether they glow                             "trail"     whether they stay behind as the node moves
//     "warmUp"    seconds that have already passed at the start
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

class Particles : public Node {
public:
    Particles();
    explicit Particles(const std::string& file);

    /// Loads the effect and starts it.
    void setEffect(const std::string& file);
    /// Starts from the beginning, with nothing alive.
    void restart();
    /// Makes no more; those alive play out.
    void stop() { m_emitting = false; }
    bool isFinished() const { return !m_emitting && m_alive.empty(); }
    std::size_t aliveCount() const { return m_alive.size(); }

    void setAdditive(bool additive) { m_additive = additive; }
    void setRemoveWhenFinished(bool removes) { m_removesItself = removes; }

    void update(float seconds) override;
    void draw(Canvas& canvas, const DrawState& state) override;
    std::string describe() const override { return m_file; }

private:
    struct Particle {
        Vec2 birthplace;  ///< The node's position at the time.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float spin = 0;
        Color color;
    };

    void begin();
    void advance(float seconds);
    void spawn(Vec2 birthplace);
    float pick(float least, float most);

    std::string m_file;
    std::shared_ptr<ParticleRecipe> m_recipe;
    std::vector<Particle> m_alive;
    std::uint32_t m_random;
    Vec2 m_lastPosition;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_begun = false;
    bool m_emitting = false;
    bool m_additive = false;
    bool m_removesItself = false;
};

}  // namespace engine
