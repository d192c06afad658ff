// Plays the motions of an animation pack. The pack's origin is the node's (0, 0); opacity and colour are the node's.
//
//     anim::registerPack("chara000/ota_chara_anim000.ssbp");
//     auto& player = add(create<anim::Player>(), "player");
//     player.setData("ota_chara_anim000");
//     player.play("chara_anim/cmd00", 1);
//     player.setEndCallback([](anim::Player*) { ... });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "anim/Packs.h"
#include "engine/scene/Node.h"

namespace anim {

struct Motion;
class PartNode;

/// What a motion says at one of its key frames.
struct UserData {
    std::string text;
    int integer = 0;
};

constexpr int kEndless = 0;

class Player : public engine::Node {
public:
    /// Either callback may remove the player, replace itself or play another motion.
    using EndCallback = std::function<void(Player*)>;
    using UserDataCallback = std::function<void(Player*, const UserData&)>;

    Player();
    ~Player() override;

    /// Takes a registered pack, and its size. An unknown key is a fault.
    void setData(const std::string& dataKey);

    /// Shows frame 0 of "group/motion" and plays it `loops` times, then holds its last frame. The parts are built anew,
    /// without what was hung on the old ones. Nothing is called back before the next update, so callbacks may be set
    /// afterwards. An unknown motion is a fault; it shows nothing and, unless endless, ends at the next update.
    void play(const std::string& motion, int loops = kEndless);
    /// As given to play().
    const std::string& motionName() const { return m_motionName; }
    /// 0 without a motion.
    int frameCount() const;
    bool isPlaying() const { return m_playing; }

    /// The node of a part of the current motion, or null. Children move, fade and hide with it.
    engine::Node* part(std::string_view name) const;

    /// Called once, when the last loop ends.
    void setEndCallback(EndCallback callback) { m_onEnd = std::move(callback); }
    /// Called for every key, in order, once a pass, however large the time step.
    void setUserDataCallback(UserDataCallback callback) { m_onUserData = std::move(callback); }

    void update(float seconds) override;
    std::string describe() const override { return m_motionName; }

private:
    void clearParts();
    void buildParts();
    void pose();
    bool fireKeys();
    void finish();

    std::shared_ptr<const Pack> m_pack;
    const Motion* m_motion = nullptr;
    std::string m_motionName;
    /// In the motion's order; null for a particle that found no room.
    std::vector<engine::Ref<PartNode>> m_parts;

    double m_frame = 0;
    std::size_t m_nextKey = 0;
    int m_loopsLeft = kEndless;
    bool m_playing = false;
    /// Counts the changes of motion, so that an update notices one made by a callback.
    unsigned m_take = 0;

    EndCallback m_onEnd;
    UserDataCallback m_onUserData;
};

}  // namespace anim
