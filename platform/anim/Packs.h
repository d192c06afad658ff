// The animation packs (".ssbp") that players can use, and the settings that all players share.
#pragma once

#include <memory>
#include <string>

namespace anim {

struct Pack;

/// Makes a pack available under its data key, which is the file's name without folder and extension.
/// A pack is parsed once, so this is cheap to repeat; it is read again after the assets have changed.
/// A missing or broken file is reported as a fault and gives false.
bool registerPack(const std::string& file);

/// Null when no pack is registered under the key.
std::shared_ptr<const Pack> findPack(const std::string& dataKey);

/// While set, every player runs at kFastSpeed times its speed.
void setFast(bool fast);
bool isFast();
constexpr float kFastSpeed = 2.5f;

/// Sets how many particles all players together may show. Those beyond it are left out of their motion.
void reserveEffectBuffer(int particles);
int effectBufferSize();

/// Forgets every pack and restores the settings, for a fresh start inside one process.
void reset();

}  // namespace anim
