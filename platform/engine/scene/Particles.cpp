/*
 * Reads effects from JSON into recipes and plays them as a node. setEffect() fetches a recipe and
 * resets the state, and the next update() begins it with the burst and any warm-up. From then on
 * advance() ages, moves and removes particles before it adds new ones, and draw() works out scale,
 * turn and opacity from each particle's age. Particles live only while a recipe is set, and
 * restart() clears them when it changes, which is why advance(), spawn() and draw() use m_recipe
 * unchecked.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Clock.h"
#include "core/Fault.h"
#include "engine/render/AssetCache.h"
#include "engine/render/AssetJson.h"
#include "engine/render/Canvas.h"

namespace engine {

struct ParticleRecipe {
    struct Range {
        float least = 0;
        float most = 0;
    };

    Picture picture;
    float burst = 0, rate = 0, duration = 0, warmUp = 0;
    Range life{1, 1}, size{32, 32}, radius, angle{0, 360}, speed, spin;
    Vec2 area, gravity;
    float drag = 0, endScale = 1, opacity = 1, fadeIn = 0, fadeOut = 0.5f;
    std::vector<Color> colors;
    bool additive = false, trail = false;
};

namespace {

// A float, so that subtracting the unsigned count of the living in advance() gives the type
// std::clamp needs.
constexpr float kMostAlive = 2000;
constexpr float kLongestWarmUp = 30;
constexpr float kWarmUpStep = 0.1f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

bool read(const Json& json, float& number) {
    number = json.asFloat();
    // NaN fails this comparison too. The number is stored even when refused, but readRecipe() then
    // drops the whole recipe.
    return json.isNumber() && std::abs(number) < 1e6f;
}

bool read(const Json& json, bool& flag) {
    flag = json.asBool();
    return json.isBool();
}

bool read(const Json& json, Vec2& pair) {
    const auto items = json.elements();
    return items.size() == 2 && read(items[0], pair.x) && read(items[1], pair.y);
}

bool read(const Json& json, ParticleRecipe::Range& range) {
    Vec2 pair;
    // A lone number is read into both ends: 5 becomes {5, 5}, from which pick() can only give 5.
    const bool valid = json.isArray() ? read(json, pair) : read(json, pair.x) && read(json, pair.y);
    range = {pair.x, pair.y};
    return valid;
}

bool read(const Json& json, std::vector<Color>& colors) {
    const auto items = json.elements();
    for (const Json& item : items) colors.push_back(Color::hex(item.asInt()));
    // isArray() is needed because all_of passes an empty list. An empty array is valid, and
    // readRecipe() turns it into white.
    return json.isArray() && std::ranges::all_of(items, &Json::isInt);
}

/// Returns the name of a member that is malformed, or "".
std::string readMembers(const Json& json, ParticleRecipe& recipe) {
    std::string malformed;
    const auto member = [&](const char* name, auto& value) {
        // A missing member keeps its default. Of several malformed ones the last read is reported,
        // though an empty image name takes precedence over them all.
        if (json.has(name) && !read(json[name], value)) malformed = name;
    };
    member("burst", recipe.burst);
    member("rate", recipe.rate);
    member("duration", recipe.duration);
    member("warmUp", recipe.warmUp);
    member("life", recipe.life);
    member("size", recipe.size);
    member("radius", recipe.radius);
    member("angle", recipe.angle);
    member("speed", recipe.speed);
    member("spin", recipe.spin);
    member("area", recipe.area);
    member("gravity", recipe.gravity);
    member("drag", recipe.drag);
    member("endScale", recipe.endScale);
    member("opacity", recipe.opacity);
    member("fadeIn", recipe.fadeIn);
    member("fadeOut", recipe.fadeOut);
    member("colors", recipe.colors);
    member("additive", recipe.additive);
    member("trail", recipe.trail);
    return json["image"].asString().empty() ? "image" : malformed;
}

std::shared_ptr<ParticleRecipe> readRecipe(const std::string& file) {
    const Json json = readAssetJson(file);
    if (!json) return nullptr;
    auto recipe = std::make_shared<ParticleRecipe>();
    if (const std::string malformed = readMembers(json, *recipe); !malformed.empty()) {
        reportFault(file + ": \"" + malformed + "\" is malformed");
        return nullptr;
    }
    if (recipe->colors.empty()) recipe->colors.push_back(kWhite);

    const std::string image = json["image"].asString();
    const std::string path = FileSearch::instance().fullPath(file);
    // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the sibling is then just the
    // image's name.
    const std::string sibling = path.substr(0, path.rfind('/') + 1) + image;
    recipe->picture = Picture::load(Picture::exists(sibling) ? sibling : image);
    return recipe->picture ? recipe : nullptr;
}

float opacityAt(const ParticleRecipe& recipe, float progress) {
    // A length of 0 gives 1 and never divides. With fadeOut 0.5, progress 0.75 leaves 0.25 of the
    // life, so that ramp gives 0.25 / 0.5 = 0.5.
    const auto ramp = [](float done, float length) { return done < length ? done / length : 1; };
    return std::clamp(recipe.opacity * ramp(progress, recipe.fadeIn) * ramp(1 - progress, recipe.fadeOut), 0.0f, 1.0f);
}

}  // namespace

Particles::Particles() : m_random(nextSeed()) {
    scheduleUpdate();
}

Particles::Particles(const std::string& file) : Particles() {
    setEffect(file);
}

void Particles::setEffect(const std::string& file) {
    static AssetCache<ParticleRecipe> s_recipes;
    m_file = file;
    m_recipe = s_recipes.get(file, readRecipe);
    // Copied into the node, so setAdditive() can change one node without touching the recipe;
    // loading another effect overrides it again.
    m_additive = m_recipe && m_recipe->additive;
    restart();
}

void Particles::restart() {
    m_alive.clear();
    m_elapsed = 0;
    m_owed = 0;
    m_begun = false;
    m_emitting = m_recipe != nullptr;
}

void Particles::update(float seconds) {
    // Begun here and not in restart(), because the node is usually placed only after that.
    if (m_emitting && !m_begun) begin();
    if (!isFinished()) advance(seconds);
    if (isFinished() && m_removesItself) removeFromParent();
}

void Particles::begin() {
    m_begun = true;
    m_lastPosition = position();
    m_owed = m_recipe->burst;
    // Whole steps only: a warm-up of 0.25 runs three of them, 0.3 seconds in all. The first one
    // also spawns the burst.
    for (float left = std::min(m_recipe->warmUp, kLongestWarmUp); left > 0; left -= kWarmUpStep) advance(kWarmUpStep);
}

void Particles::advance(float seconds) {
    const ParticleRecipe& recipe = *m_recipe;
    // An exponential, so that two half steps slow a particle by the same factor as one whole step.
    const float slowdown = std::exp(-recipe.drag * seconds);
    for (Particle& particle : m_alive) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + recipe.gravity * seconds) * slowdown;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Removed before the next draw, which keeps age / life below 1 there. This comes before the
    // return below, so particles still die after stop().
    std::erase_if(m_alive, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!m_emitting) return;

    const bool endless = recipe.duration < 0;
    // The last step counts only the time left: with duration 1, elapsed 0.95 and a step of 0.1, a
    // rate of 100 owes 5 and not 10. A duration of 0 adds nothing here and leaves the burst alone.
    m_owed += recipe.rate * (endless ? seconds : std::min(seconds, recipe.duration - m_elapsed));
    m_elapsed += seconds;
    m_emitting = endless || m_elapsed < recipe.duration;

    // Spread along the way the node has come, so that a fast one leaves a line and not clumps.
    const int count = static_cast<int>(std::clamp(m_owed, 0.0f, kMostAlive - m_alive.size()));
    for (int index = 1; index <= count; ++index) spawn(m_lastPosition + (position() - m_lastPosition) * index / count);
    // Keeps the fraction for the next step: 2.7 owed spawns 2 and carries 0.7. Whole births
    // refused by the limit are dropped, not saved up.
    m_owed -= std::floor(m_owed);
    m_lastPosition = position();
}

void Particles::spawn(Vec2 birthplace) {
    const ParticleRecipe& recipe = *m_recipe;
    const auto from = [this](ParticleRecipe::Range range) { return pick(range.least, range.most); };
    const float angle = from(recipe.angle) * kRadiansPerDegree;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 scatter{pick(-0.5f, 0.5f) * recipe.area.x, pick(-0.5f, 0.5f) * recipe.area.y};
    // The position is relative to the birthplace, which draw() adds only for trails. The least
    // life keeps draw() from dividing by 0 at age 0. The colour reuses the state left by the
    // spin's pick, taking high bits because the low ones of such a generator repeat quickly.
    m_alive.push_back({.birthplace = birthplace,
                       .position = scatter + heading * from(recipe.radius),
                       .velocity = heading * from(recipe.speed),
                       .life = std::max(from(recipe.life), 0.001f),
                       .size = from(recipe.size),
                       .spin = from(recipe.spin) * kRadiansPerDegree,
                       .color = recipe.colors[(m_random >> 16) % recipe.colors.size()]});
}

float Particles::pick(float least, float most) {
    // The product wraps at 32 bits by design of the generator. Its top 24 bits fit a float exactly
    // and give a fraction from 0 to just under 1.
    m_random = m_random * 1664525u + 1013904223u;
    return std::lerp(least, most, (m_random >> 8) / float{1 << 24});
}

void Particles::draw(Canvas& canvas, const DrawState& state) {
    if (m_alive.empty()) return;
    const ParticleRecipe& recipe = *m_recipe;
    const float aspect = recipe.picture.rect.height / recipe.picture.rect.width;
    const Transform fromParent = transform().inverse();
    const Vec2 here = fromParent.apply(position());
    for (const Particle& particle : m_alive) {
        const float progress = particle.age / particle.life;
        const float size = particle.size * std::lerp(1.0f, recipe.endScale, progress);
        const float cosine = size * std::cos(particle.spin * particle.age);
        const float sine = size * std::sin(particle.spin * particle.age);
        // Birthplaces are in the parent's space. Taking both points into the node's space and
        // subtracting cancels the node's own movement, so a trail stays put; without it the
        // particles travel with the node.
        const Vec2 centre = particle.position + (recipe.trail ? fromParent.apply(particle.birthplace) - here : Vec2());
        const Color fade(255, 255, 255, static_cast<int>(255 * opacityAt(recipe, progress)));
        // The rectangle is one unit wide and centred on the origin, so the transform turns it
        // about its middle. A 64 by 32 picture at size 32 covers 32 by 16.
        canvas.drawPicture(recipe.picture, {-0.5f, -aspect / 2, 1, aspect},
                           {state.transform * Transform{cosine, -sine, sine, cosine, centre.x, centre.y},
                            state.tint * particle.color * fade},
                           m_additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace engine
