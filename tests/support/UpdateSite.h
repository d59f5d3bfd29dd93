#pragma once

#include "tests/support/TestFolder.h"
#include "tests/support/WebServers.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

// Frames in real time, since the downloads and the unpacking run on threads.
void Await(const std::function<void()>& frame, const std::string& what,
           const std::function<bool()>& condition);

// The first scene has handed over to the launcher.
bool LauncherActive();

using Showing = std::function<bool(const std::string&)>;

// The update screen's text of that id, as the running client chooses it for the device's language, with its
// items filled in; without arguments, the part before its first item, which shows whatever fills them.
std::string UpdaterText(std::string_view id, const std::vector<std::string>& arguments = {});
// The text of the box that asks for a newer application, in the device's language.
std::string NewVersionText();

// The update server: nginx on loopback, publishing pack 1, which brings the client from `from` to the test
// content's patched copy. From a folder that does not exist, the pack holds the whole content.
class UpdateSite {
public:
    explicit UpdateSite(std::filesystem::path data,
                        const std::filesystem::path& from = BuildFolder() / "test-content");
    ~UpdateSite();

    std::filesystem::path Patches() const { return m_site.Path() / "patches"; }
    std::filesystem::path Data() const { return m_data; }

    // What the update server's configuration says.
    void Announce(const std::string& patchUrl);
    // The saved configuration that turns the update on; the rest comes from the built-in one.
    void SaveConfiguration(const std::string& more = "") const;
    // Declares the pack at another size.
    void DeclarePackSize(std::size_t size) const;
    void DeclarePack(std::size_t size, std::uint32_t crc) const;
    // Serves those bytes as the pack, declared as they are.
    void PublishPack(const std::string& bytes) const;
    void MendServer();

    // A value of the saved configuration, or nothing when it is missing or not a text.
    std::string Saved(const std::string& key) const;
    // The update ended in the launcher, and the content is patched.
    void ExpectPatched(const std::function<void()>& frame, const Showing& showing) const;
    // The probe panel shows the patched copy, the saved versions are the pack's, and no download is left.
    void ExpectPatchedContent(const std::function<void()>& frame, const Showing& showing) const;

    const std::string& Pack() const { return m_pack; }
    const std::string& List() const { return m_list; }
    const WebServer& Web() const { return m_web; }
    const std::filesystem::path& Site() const { return m_site.Path(); }
    void Write(const std::string& name, const std::string& bytes) const { m_site.Write(name, bytes); }

private:
    std::filesystem::path m_data;
    TestFolder m_site;
    WebServer m_web{m_site.Path()};
    std::string m_pack, m_list;
};

} // namespace tests
