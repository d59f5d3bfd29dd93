#pragma once

#include <filesystem>
#include <string_view>

namespace tests {

// build/release, or whichever tree this program was built in.
std::filesystem::path BuildFolder();

// A new empty folder inside the build tree, removed again with this object.
class TestFolder {
public:
    TestFolder();
    TestFolder(const TestFolder&) = delete;
    ~TestFolder();

    const std::filesystem::path& Path() const { return m_path; }
    // Makes the file, and the folders on its way.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace tests
