/*
 * Compares the client's updater with command-line tools over one and the same pack, as a ratio of
 * real times. The pack is made first, then the server starts, because its address goes into both
 * configurations: the client's own, which points to the site's, and the site's, which names the
 * patches. The client starts only after that, and the tools run once the updater is done, so that
 * the two do not compete.
 */
#include "benchmarks/Bench.h"
#include "client/update/HttpSettings.h"
#include "engine/base/Files.h"
#include "tests/support/UpdateSite.h"
#include "tests/support/WebServers.h"
#include "tools/patch/PatchPacker.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace benchmarks {
namespace {

namespace fs = std::filesystem;

constexpr int FillerFiles = 20;
constexpr std::size_t FillerBytes = 10'000'000;

// Random bytes, which no compression makes smaller, so that the pack is as large as what it brings.
std::string Noise(std::mt19937_64& random, std::size_t size)
{
    std::string bytes(size, '\0');
    // Whole words only: a remainder of under 8 bytes stays zero. FillerBytes divides evenly, into
    // 1,250,000 words.
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        const std::uint64_t word = random();
        std::memcpy(bytes.data() + at, &word, 8);
    }
    return bytes;
}

void RunCommand(const std::string& command)
{
    // Anything but 0 counts as failure, be it the command's own status or a shell that could not
    // be started.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace

// The test content and 200 MB more, published by the patch packer on nginx. The client's updater fetches and
// unpacks the full pack; then curl and unzip do the same with the same file.
TEST_F(bench, update_ratio)
{
    const TestFolder newer, site, plain;
    fs::copy(BuildFolder() / "test-content", newer.Path(), fs::copy_options::recursive);
    // A fixed seed, so that each run packs the same bytes.
    std::mt19937_64 random(7);
    for (int file = 0; file < FillerFiles; ++file)
        newer.Write(fmt::format("Linux/filler/filler{}.bundle", file), Noise(random, FillerBytes));
    tools::MakePatch({.from = BuildFolder() / "test-content",
                      .to = newer.Path(),
                      .publish = site.Path() / "patches",
                      .pack = 1,
                      .appVersion = "1.0.0"});
    const fs::path pack = site.Path() / "patches/0-1.zip";
    // A smaller pack would lack some of the filler or have it compressed, and the ratio would then
    // rest on less work.
    ASSERT_GT(fs::file_size(pack), FillerFiles * FillerBytes);

    WebServer web(site.Path());
    site.Write(
        "clientConfig.json",
        fmt::format(R"({{"patch_url": "{}/patches", "patch_version": "1", "server_list_version": "0"}})",
                    web.HttpUrl()));
    WriteFileAtomically(
        m_folder.Path() / "clientConfig.json",
        fmt::format(R"({{"use_update": "1", "client_config_url": "{}/clientConfig.json"}})", web.HttpUrl()),
        Durability::Cached);
    m_launch = false;
    Start();
    SecondsUntil("the download is offered", [] { return !Locator().Named("msgbox/sure").FindAll().empty(); });
    Click(Locator().Named("msgbox/sure"));
    // Counted from the click, so that start-up and the wait for the offer stay out, while download
    // and unpacking are both in.
    const double updater = SecondsUntil("the update is unpacked", &LauncherActive);
    ASSERT_TRUE(fs::exists(m_folder.Path() / "Linux/filler/filler0.bundle"))
        << "the pack was unpacked somewhere else";

    // --fail turns an HTTP error into a failing status instead of a saved error page, and -o keeps
    // unzip from stopping to ask before it overwrites.
    const double tools = Seconds([&] {
        RunCommand(fmt::format("curl --silent --fail --output '{}/0-1.zip' '{}/patches/0-1.zip'",
                               plain.Path().string(), web.HttpUrl()));
        RunCommand(fmt::format("unzip -q -o '{0}/0-1.zip' -d '{0}/unpacked'", plain.Path().string()));
    });
    fmt::print(stderr, "update_ratio: the updater took {:.2f} s, curl and unzip {:.2f} s\n", updater, tools);
    // Above 1 the updater is the slower: 5 s against 4 s gives 1.25, just within the budget.
    Record("update_ratio", updater / tools);
}

} // namespace benchmarks
