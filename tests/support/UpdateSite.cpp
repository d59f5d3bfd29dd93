/*
 * Sets up a complete update for the client to download: a packed patch, the list that declares it,
 * the server's configuration and the client's saved one. The constructor publishes a working state
 * and keeps the pack and its list in memory. Tests then spoil single parts with Announce,
 * DeclarePack or PublishPack, and MendServer puts the published ones back from those copies. The
 * Await and Expect functions run the caller's frames until the client has reached a given state.
 * HttpSettings is shared by the whole program, so only one UpdateSite should be alive at a time.
 */
#include "tests/support/UpdateSite.h"

#include "client/ui/framework/PanelManager.h"
#include "client/update/GameUpdater.h"
#include "client/update/HttpSettings.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/host/Device.h"
#include "engine/scene/Scene.h"
#include "tests/support/ZipBuilder.h"
#include "tools/patch/PatchPacker.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tests {

using namespace client;
using namespace std::chrono_literals;

void Await(const std::function<void()>& frame, const std::string& what,
           const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + 30s;
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            throw std::runtime_error("waited in vain until " + what);
        frame();
        std::this_thread::sleep_for(1ms);
    }
}

bool LauncherActive()
{
    const Handle<Object> launcher = Scene::Find("GameLauncher");
    // An object that is not found gives an empty handle, which counts as not active.
    return launcher && launcher->IsActiveSelf();
}

std::string UpdaterText(std::string_view id, const std::vector<std::string>& arguments)
{
    const GameUpdater::Texts texts = GameUpdater::ReadLogConfig();
    const auto text = texts.find(id);
    if (text == texts.end())
        throw std::runtime_error(fmt::format("the update screen has no text {}", id));
    // Without arguments, "Loading {0} of {1}" gives "Loading ". A text without a brace is returned
    // whole, since substr then gets npos as its length.
    return arguments.empty() ? text->second.substr(0, text->second.find('{'))
                             : FormatComposite(text->second, arguments);
}

std::string NewVersionText()
{
    switch (Device::Info().language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return UpdaterText("10009");
    case SystemLanguage::Japanese: return UpdaterText("10011");
    default: return UpdaterText("10010");
    }
}

UpdateSite::UpdateSite(std::filesystem::path data, const std::filesystem::path& from)
    : m_data(std::move(data))
{
    // The local server's certificate is self-signed, so the client must be given it as an
    // authority for HTTPS to work.
    HttpSettings::authorities = WebServer::Authority();
    // Shorter than the 20 seconds that the destructor sets again, so tests of stalled downloads
    // end soon.
    HttpSettings::stallTimeout = 2s;
    tools::MakePatch({.from = from,
                      .to = BuildFolder() / "test-patch",
                      .publish = Patches(),
                      .pack = 1,
                      .appVersion = "1.0.0"});
    // These copies must be taken before a test changes the published files; MendServer and
    // DeclarePack start from them.
    m_pack = ReadFile(Patches() / "0-1.zip").value();
    m_list = ReadFile(Patches() / "Patches.xml").value();
    Announce(m_web.HttpUrl() + "/patches");
    SaveConfiguration();
}

UpdateSite::~UpdateSite()
{
    // Both settings outlive this object, and would otherwise carry over into the next test.
    HttpSettings::authorities.clear();
    HttpSettings::stallTimeout = 20s;
}

void UpdateSite::Announce(const std::string& patchUrl)
{
    m_site.Write(
        "clientConfig.json",
        fmt::format(R"({{"patch_url": "{}", "patch_version": "1", "server_list_version": "0"}})", patchUrl));
}

void UpdateSite::SaveConfiguration(const std::string& more) const
{
    // The extra text goes in just before the closing brace, so it has to bring its own leading
    // comma, as in , "key": "1".
    WriteFileAtomically(m_data / "clientConfig.json",
                        fmt::format(R"({{"use_update": "1", "client_config_url": "{}/clientConfig.json"{}}})",
                                    m_web.HttpUrl(), more),
                        Durability::Cached);
}

void UpdateSite::DeclarePackSize(std::size_t size) const
{
    DeclarePack(size, ZipBuilder::Crc32(m_pack));
}

void UpdateSite::DeclarePack(std::size_t size, std::uint32_t crc) const
{
    // Takes the checksum first and the size second, the reverse of DeclarePack's own parameters.
    const auto entry = [&](std::uint32_t sum, std::size_t bytes) {
        return fmt::format("name=\"0-1.zip\" crc=\"{}\" size=\"{}\"", sum, bytes);
    };
    // Each call edits a copy of the original list, so the entry searched for is there even after
    // earlier declarations.
    std::string list = m_list;
    const std::string declared = entry(ZipBuilder::Crc32(m_pack), m_pack.size());
    const std::size_t at = list.find(declared);
    // A miss is reported together with the list; replace then throws out_of_range, which ends the
    // test.
    EXPECT_NE(at, std::string::npos) << list;
    list.replace(at, declared.size(), entry(crc, size));
    m_site.Write("patches/Patches.xml", list);
}

void UpdateSite::PublishPack(const std::string& bytes) const
{
    m_site.Write("patches/0-1.zip", bytes);
    // The declaration matches the new bytes, so the client's size and checksum tests pass and
    // whatever is wrong inside the pack comes to light later.
    DeclarePack(bytes.size(), ZipBuilder::Crc32(bytes));
}

void UpdateSite::MendServer()
{
    m_site.Write("patches/0-1.zip", m_pack);
    m_site.Write("patches/Patches.xml", m_list);
    Announce(m_web.HttpUrl() + "/patches");
    // A test may have changed the authorities as well, so they are set again along with the files.
    HttpSettings::authorities = WebServer::Authority();
}

std::string UpdateSite::Saved(const std::string& key) const
{
    // A missing file is read as an empty object, so each key then gives an empty text.
    const Json saved = Json::Parse(ReadFile(Data() / "clientConfig.json").value_or("{}"));
    const Json* value = saved.Find(key);
    return value && value->IsString() ? value->AsString() : "";
}

void UpdateSite::ExpectPatched(const std::function<void()>& frame, const Showing& showing) const
{
    Await(frame, "the launcher starts", &LauncherActive);
    ExpectPatchedContent(frame, showing);
}

void UpdateSite::ExpectPatchedContent(const std::function<void()>& frame, const Showing& showing) const
{
    PanelManager::OpenPanel("UpdateProbePanel", UILAYER::HIGH, "probe");
    // The probe panel's text comes from the content, so seeing the patched wording shows that the
    // new files are in use, beyond what the saved versions say.
    Await(frame, "the patched panel shows", [&] { return showing("Patched content"); });
    EXPECT_EQ(Saved("patch_version"), "1");
    EXPECT_EQ(Saved("pack_version"), "1");
    EXPECT_FALSE(std::filesystem::exists(Data() / "patch_cache"));
}

} // namespace tests
