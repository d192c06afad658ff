/*
 * Reads animation packs on demand and keeps them in one process-wide state, beside the speed and
 * particle settings. Registering stores only which file a key stands for and then loads it;
 * finding goes from key to file to pack through the same load, so both notice changed assets. A
 * base pack named by a file comes through load as well and is shared by the packs built on it.
 */
#include "anim/Packs.h"

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "anim/Pack.h"
#include "core/Fault.h"
#include "core/FileSearch.h"

namespace anim {
namespace {

struct Shared {
    /// Null for a file that is broken, or still being read: a pack cannot be its own base.
    std::map<std::string, std::shared_ptr<const Pack>> packsByFile;
    std::uint64_t generation = 0;
    std::map<std::string, std::string> filesByKey;
    bool fast = false;
    int effectBuffer = std::numeric_limits<int>::max();
};

Shared& shared() {
    static Shared s_shared;
    return s_shared;
}

std::shared_ptr<const Pack> load(const std::string& file) {
    const engine::FileSearch& files = engine::FileSearch::instance();
    auto& packs = shared().packsByFile;
    // The exchange stores the new generation and yields the old one. Clearing drops only the
    // cache's shares; a player keeps its pack.
    if (std::exchange(shared().generation, files.generation()) != files.generation()) packs.clear();

    // The null entry goes in before parsing, so a pack that leads back to itself finds null
    // instead of recursing. Nested loads may insert meanwhile, as map references stay valid.
    const auto [entry, isNew] = packs.try_emplace(file);
    if (!isNew) return entry->second;
    std::string error = "no such animation pack";
    if (const auto text = files.read(file)) entry->second = parsePack(file, *text, load, error);
    if (!entry->second) engine::reportFault(file + ": " + error);
    return entry->second;
}

std::string dataKeyOf(const std::string& file) {
    const std::string name = file.substr(file.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

bool registerPack(const std::string& file) {
    shared().filesByKey[dataKeyOf(file)] = file;
    return load(file) != nullptr;
}

std::shared_ptr<const Pack> findPack(const std::string& dataKey) {
    const auto found = shared().filesByKey.find(dataKey);
    return found == shared().filesByKey.end() ? nullptr : load(found->second);
}

void setFast(bool fast) {
    shared().fast = fast;
}

bool isFast() {
    return shared().fast;
}

void reserveEffectBuffer(int particles) {
    shared().effectBuffer = particles;
}

int effectBufferSize() {
    return shared().effectBuffer;
}

void reset() {
    shared() = {};
}

}  // namespace anim
