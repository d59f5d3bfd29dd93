/*
 * Downloads four zip packs from a local web server and unpacks them, while the main thread reads
 * progress without pause. A first run is started and cleared almost at once, and a second must
 * then finish correctly with the same managers and cache folder. Both managers are filled
 * together, downloads must be done before unpacking starts, and the unpacked files are compared
 * with the original text.
 */
#include "client/update/HttpRequestManager.h"
#include "client/update/ZipManager.h"
#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestFolder.h"
#include "tests/support/WebServers.h"
#include "tests/support/ZipBuilder.h"

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono_literals;

// The main thread polls the counters and texts while the downloads and the unpacking run on their threads,
// and clears the downloader in the middle of a run.
class UpdateThreads : public ClientTest {
protected:
    // Runs also when a failed ASSERT leaves the test early, so no work is left over in the static
    // managers.
    ~UpdateThreads() override
    {
        HttpRequestManager::Clear();
        ZipManager::Clear();
    }
};

TEST_F(UpdateThreads, PollingWhileTheWorkersRun)
{
    TestFolder site, data;
    WebServer web(site.Path());
    std::string big;
    // About 51,400 numbers are needed, so the product stays near 407 million and fits an int.
    for (int i = 0; big.size() < 200'000; ++i)
        big += fmt::format("{} ", i * 7919 % 1000);
    for (int pack = 1; pack <= 4; ++pack)
        site.Write(fmt::format("{}.zip", pack),
                   ZipBuilder().Add(fmt::format("Linux/{}.bundle", pack), big).Bytes());
    const auto enqueue = [&] {
        for (int pack = 1; pack <= 4; ++pack) {
            const std::string name = fmt::format("{}.zip", pack);
            const RequestFileInfo info{
                .name = name, .size = std::to_string(std::filesystem::file_size(site.Path() / name))};
            HttpRequestManager::EnqueueRequest(info, web.HttpUrl(), data.Path() / "cache");
            ZipManager::Enqueue(info);
        }
    };

    enqueue();
    HttpRequestManager::StartRequest();
    std::this_thread::sleep_for(2ms);
    HttpRequestManager::Clear();
    // Enqueue fills both managers, so both are emptied; otherwise the second call would list each
    // pack twice here.
    ZipManager::Clear();

    enqueue();
    HttpRequestManager::StartRequest();
    std::int64_t seen = 0;
    // The time limit turns a stuck worker into a failed assertion instead of an endless loop.
    for (const auto until = std::chrono::steady_clock::now() + 20s; !HttpRequestManager::isDone() &&
                                                                    !HttpRequestManager::isError() &&
                                                                    std::chrono::steady_clock::now() < until;)
        seen = std::max(seen, HttpRequestManager::loadedSize());
    ASSERT_TRUE(HttpRequestManager::isDone()) << HttpRequestManager::errorMessage();
    // Bytes of the cleared run that were still counted could push the progress past the total of
    // the second run.
    EXPECT_LE(seen, HttpRequestManager::totalSize());

    ZipManager::StartUnZips((data.Path() / "cache").string(), (data.Path() / "installed").string(), true);
    std::string shown;
    for (const auto until = std::chrono::steady_clock::now() + 20s;
         !ZipManager::isDone() && !ZipManager::isError() && std::chrono::steady_clock::now() < until;)
        shown = ZipManager::message() + std::to_string(ZipManager::loadedSize());
    ASSERT_TRUE(ZipManager::isDone()) << ZipManager::message();
    for (int pack = 1; pack <= 4; ++pack)
        EXPECT_EQ(ReadFile(data.Path() / fmt::format("installed/Linux/{}.bundle", pack)), big);
}

} // namespace
} // namespace tests
