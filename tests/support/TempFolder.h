// A fresh folder that is removed, with all it holds, when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

class TempFolder {
public:
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "soul-capsule-test-XXXXXX") {
        if (!mkdtemp(m_path.data())) std::abort();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace test
