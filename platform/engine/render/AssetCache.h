// Remembers what was loaded under each name, failures included, until the files behind the names may have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/FileSearch.h"

namespace engine {

template <typename T>
class AssetCache {
public:
    /// `load(name)` reports its own fault and returns null if it cannot.
    template <typename Load>
    std::shared_ptr<T> get(const std::string& name, Load load) {
        if (const std::uint64_t generation = FileSearch::instance().generation(); generation != m_generation) {
            m_loaded.clear();
            m_generation = generation;
        }
        if (const auto known = m_loaded.find(name); known != m_loaded.end()) return known->second;
        std::shared_ptr<T> loaded = load(name);
        m_loaded[name] = loaded;
        return loaded;
    }

private:
    std::uint64_t m_generation = 0;
    std::unordered_map<std::string, std::shared_ptr<T>> m_loaded;
};

}  // namespace engine
