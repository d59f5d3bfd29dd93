/*
 * Gives a test a randomly named folder of its own under the build tree's scratch folder, which
 * lasts as long as the TestFolder object.
 */
#include "tests/support/TestFolder.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

namespace tests {

std::filesystem::path BuildFolder()
{
    // Two levels up from the program: build/release/bin/tests gives build/release.
    return engine::ExecutablePath().parent_path().parent_path();
}

TestFolder::TestFolder()
    : m_path(BuildFolder() / "scratch" / fmt::format("{:016x}", engine::Random::Entropy()))
{
    std::filesystem::create_directories(m_path);
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TestFolder::Write(const std::filesystem::path& name, std::string_view bytes) const
{
    engine::WriteFileAtomically(m_path / name, bytes, engine::Durability::Cached);
    return m_path / name;
}

} // namespace tests
