// A file of numbered short effects, stored decoded so that they start at once. See BankFormat.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/BankFormat.h"

namespace audio {

class Sound;

class Bank {
public:
    /// Reads the table of contents only. Null, after a fault that names the file, when it is missing or damaged.
    static std::unique_ptr<Bank> load(const std::string& fullPath);

    int size() const { return static_cast<int>(m_entries.size()); }

    /// Null, after a fault, when the bank has no such effect. The sound may outlive the bank.
    std::unique_ptr<Sound> createSound(int number) const;

private:
    std::string m_path;
    int m_sampleRate = 0;
    std::vector<BankEntry> m_entries;
};

}  // namespace audio
