/*
 * Runs the game's updater against local servers and checks the texts on show, the requests made
 * and the files and versions left on disk. UpdateSite holds the published list and packs as well
 * as the client's data folder and saved configuration, while scripted servers take over where a
 * connection has to stall, break off or redirect. A test prepares disk and server while the game
 * is stopped, starts it, and then runs frames until a text or state turns up. What one start
 * leaves in the data folder is what the next one finds, so the tests that go through a table of
 * cases empty that folder before each case.
 */
#include "client/config/UpdaterUtils.h"
#include "client/update/GameUpdater.h"
#include "client/update/HttpSettings.h"
#include "engine/Engine.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Files.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Text.h"
#include "tests/support/Journey.h"
#include "tests/support/UpdateSite.h"
#include "tests/support/ZipBuilder.h"

#include <poll.h>

#include <chrono>

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The path is relative both to the client's data folder and to the folder the test pack is made
// from, so one name serves to compare the installed file with its source, or to show that nothing
// was installed.
constexpr std::string_view Probe = "Linux/ui/updateprobepanel.bundle";

// Holds the connection until the client gives up or goes away.
void HoldOpen(int socket)
{
    // A closed connection counts as readable, so the poll ends when the client goes away as well
    // as when it sends something. The limit of 15000 milliseconds keeps the script from waiting
    // for ever, and the result is not needed, since the script returns in any case.
    pollfd waiting{.fd = socket, .events = POLLIN};
    poll(&waiting, 1, 15000);
}

// A file of the list, and otherwise the start of the pack and then `act`.
ScriptedServer::Script Serving(const UpdateSite& site, std::size_t bytes, std::function<void(int)> act)
{
    // The site is captured by reference and must outlive the server that runs this script, so the
    // tests declare it first. The count and the action are copied.
    return [&site, bytes, act](int socket, const std::string& request) {
        const bool list = request.find("Patches.xml") != std::string::npos;
        const std::string& body = list ? site.List() : site.Pack();
        // The length declared is that of the whole body even when less of it follows, which is how
        // the client can tell that a pack is incomplete.
        ScriptedServer::Send(socket,
                             fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", body.size()));
        // The count applies to the pack alone; the list goes out whole. A count beyond the pack's
        // end sends all of it, because substr stops at the end.
        ScriptedServer::Send(socket, list ? body : body.substr(0, bytes));
        if (!list)
            act(socket);
    };
}

// Three starts share one data folder: the first is broken off during the download, the second
// finishes it from what is on disk, and the third finds nothing left to fetch.
TEST_F(journey, update)
{
    m_launch = false;
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    const Showing showing = &IsTextShown;

    // The first start loses its connection a third of the way through the pack, and the player closes the
    // game.
    const std::size_t third = site.Pack().size() / 3;
    // With a pack of 900 bytes the server would declare 900, send 300 and then keep silent, which
    // holds the progress at 33% for as long as the test looks at it.
    ScriptedServer flaky(Serving(site, third, &HoldOpen));
    site.Announce(flaky.Url());
    Start();
    // Each step is on show for a frame at least.
    EXPECT_TRUE(showing(UpdaterText("10000")));
    Await(frame, "the download is offered", [&] { return showing(UpdaterText("10004")); });
    Picture("offer");
    // A pack of a few hundred bytes is offered as the smallest size there is, not as none.
    ASSERT_LT(site.Pack().size(), 5000);
    EXPECT_TRUE(showing(UpdaterText("10004", {"0M/0.01"})));
    Click(Locator().Named("msgbox/sure"));
    // The error code keeps file_size from throwing while the file does not exist yet. It then
    // returns the largest value of its type, which never equals a third, so the wait goes on.
    Await(frame, "a third of the pack is on disk", [&] {
        std::error_code error;
        return std::filesystem::file_size(site.Data() / "patch_cache/0-1.zip", error) == third;
    });
    // One more frame lets the screen catch up with the bytes that have just been found on disk.
    RunFrames();
    Picture("downloading");
    EXPECT_EQ(TextOf(Locator().Named("progress/percent")), "33%");
    EXPECT_EQ(TextOf(Locator().Named("progress/progressText")), UpdaterText("10005", {"0", "1"}));
    // The game stops while the server still holds the connection, so the download ends without an
    // answer and the saved version must stay as it was.
    Stop();
    EXPECT_EQ(site.Saved("patch_version"), "0");

    // The next start continues from the bytes on disk, and clears what an unpacking killed halfway left.
    site.Announce(site.Web().HttpUrl() + "/patches");
    const std::filesystem::path staging = site.Data() / "staging.unpacking";
    // A half-written file is planted where an unpacking would put it. It must be gone by the time
    // the offer shows, before the player has agreed to anything, and must not reach the installed
    // content.
    WriteFileAtomically(staging / Probe, "half", Durability::Cached);
    Start();
    Await(frame, "the rest is offered", [&] { return showing(UpdaterText("10004")); });
    EXPECT_FALSE(std::filesystem::exists(staging));
    Click(Locator().Named("msgbox/sure"));
    site.ExpectPatched(frame, showing);
    Picture("patched");
    // Status 206 is a partial answer, so this line in the server's log shows that the client asked
    // for the missing bytes alone. A download from the beginning would be logged with 200.
    EXPECT_EQ(site.Web().Requests("GET /patches/0-1.zip HTTP/1.1\" 206"), 1);
    // Comparing the content shows that the part from the first server and the part from the second
    // were joined at the right byte.
    EXPECT_EQ(ReadFile(site.Data() / Probe), ReadFile(BuildFolder() / "test-patch" / Probe));

    // And the one after that fetches no pack.
    Stop();
    Start();
    site.ExpectPatched(frame, showing);
    // The one request is that of the second start. The first start's went to the scripted server,
    // which this log does not cover.
    EXPECT_EQ(site.Web().Requests(".zip"), 1);
}

// A large pack is read whole for its CRC before anything is unpacked; meanwhile the screen names the pack and
// says that it is being checked, rather than "Unpacking" with nothing after it.
TEST_F(journey, update_of_a_large_pack)
{
    m_launch = false;
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    // The entry unpacks to 96 << 20 = 100,663,296 bytes, which makes the check last long enough
    // for a frame to show it.
    site.PublishPack(ZipBuilder().Add("Linux/large.bundle", std::string(96 << 20, 'x')).Bytes());
    Start();
    Await(frame, "the download is offered", [&] { return IsTextShown(UpdaterText("10004")); });
    Click(Locator().Named("msgbox/sure"));
    const Locator line = Locator().Named("progress/progressText");
    // The line under the bar is empty for the frame at the end of the download.
    Await(frame, "the pack is checked",
          [&] { return IsShown(line) && !TextOf(line).empty() && !IsTextShown(UpdaterText("10005")); });
    EXPECT_EQ(TextOf(line), UpdaterText("checking", {"0-1.zip"}));
    // The name reads left to right inside a line of Arabic too.
    EXPECT_THAT(Find(line).GetComponent<Text>()->GetText(), HasSubstr(IsolatedText("0-1.zip")));
    Picture("checking");
    Await(frame, "the update is installed", &LauncherActive);
    // The length of the installed file shows that the large entry was written to its end.
    EXPECT_EQ(std::filesystem::file_size(site.Data() / "Linux/large.bundle"), std::size_t{96} << 20);
}

// A player reads the update screen in the language of their device, before any language table is loaded.
TEST_F(journey, update_in_the_players_language)
{
    // This test leaves m_launch as it is, unlike the others here, and goes on to the launcher's
    // loading line.
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    for (const SystemLanguage device :
         {SystemLanguage::ChineseSimplified, SystemLanguage::Japanese, SystemLanguage::Arabic}) {
        SCOPED_TRACE(LanguageName(device));
        // The game has to be down while the device's language is changed, so that the start reads
        // the new one. In the first pass there is nothing to stop.
        Stop();
        m_options.device.language = device;
        Start();
        // The expected texts are read straight from the updater's own table for that language, so
        // the test holds no translations itself.
        const GameUpdater::Texts texts = GameUpdater::ReadLogConfig(LanguageOfDevice(device));
        const std::string offer = FormatComposite(texts.at("10004"), std::vector<std::string>{"0M/0.01"});
        Await(frame, "the download is offered", [&] { return IsTextShown(offer); });
        EXPECT_EQ(TextOf(Locator().Named("msgbox/sure")), texts.at("sure"));
        EXPECT_EQ(TextOf(Locator().Named("msgbox/cancel")), texts.at("cancel"));
        // If a language fell back to English, the screen and the table would still agree with each
        // other. This comparison makes such a fallback fail.
        EXPECT_NE(texts.at("10004"), GameUpdater::ReadLogConfig(LanguageType::English).at("10004"));
        // The other languages stop at the offer, which leaves the update uninstalled, so that the
        // next pass is offered it again.
        if (device != SystemLanguage::Arabic)
            continue;
        Picture("offer");
        // The launcher's loading line too, which it takes from the same table. The update is then installed,
        // so this comes last.
        Click(Locator().Named("msgbox/sure"));
        Await(frame, "the loading line",
              [&] { return IsShown(In("LoadingPanel").Showing(texts.at("10008"))); });
        Picture("loading");
    }
}

// Each fault ends in the error box with the versions unchanged and the installed content whole; the mended
// server is then enough to finish the update.
TEST_F(journey, update_faults)
{
    m_launch = false;
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    const Showing showing = &IsTextShown;
    // Both servers send the start of the pack under its full length. This one then keeps the
    // connection open without a word, which ends in a timeout, while the next closes it at once.
    // That next one needs a pack of more than 300 bytes, as a shorter one would arrive whole.
    ScriptedServer stalling(Serving(site, 100, &HoldOpen));
    ScriptedServer cutting(Serving(site, 300, [](int) {}));
    // The list is served as usual, with an empty action that is never called for it, and the
    // request for the pack alone is answered with a redirect.
    ScriptedServer redirecting([&site](int socket, const std::string& request) {
        if (request.find("Patches.xml") != std::string::npos)
            return Serving(site, 0, {})(socket, request);
        ScriptedServer::Send(socket, "HTTP/1.1 302 Found\r\nLocation: /elsewhere/0-1.zip\r\n"
                                     "Content-Length: 0\r\n\r\n");
    });
    std::string corrupt = site.Pack();
    // Flipping bits in one byte leaves the length as it was, so the size in the list still fits
    // and it takes the CRC to notice the change.
    corrupt[corrupt.size() / 3] ^= 0x55;
    const auto archive = [](ZipBuilder::Entry entry) { return ZipBuilder().Add(std::move(entry)).Bytes(); };
    const std::filesystem::path cached = site.Data() / "patch_cache/0-1.zip";
    const std::filesystem::path staging = site.Data() / "staging.unpacking";
    // A plain file is put at this path where an update needs a folder.
    const std::filesystem::path blocker = site.Data() / "Linux/blocked";

    // The setup runs on an emptied data folder with the configuration saved, before the start. The
    // error is a part of the text that must show, and is also what the log may contain.
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::string error;
    };
    const Case cases[] = {
        {"a missing pack", [&] { std::filesystem::remove(site.Patches() / "0-1.zip"); }, "404"},
        {"a body shorter than declared", [&] { site.DeclarePackSize(site.Pack().size() + 10); },
         "ended after"},
        {"a body longer than declared", [&] { site.DeclarePackSize(site.Pack().size() - 10); },
         "longer than"},
        {"a stall", [&] { site.Announce(stalling.Url()); }, "Timeout"},
        {"a connection cut short", [&] { site.Announce(cutting.Url()); }, "partial file"},
        {"a redirect", [&] { site.Announce(redirecting.Url()); }, "the server redirected to"},
        {"a corrupt archive", [&] { site.Write("patches/0-1.zip", corrupt); },
         "unpacking 0-1.zip failed: its CRC is"},
        {"a truncated archive", [&] { site.PublishPack(site.Pack().substr(0, site.Pack().size() - 40)); },
         "unpacking 0-1.zip failed"},
        {"an absolute entry",
         [&] {
             site.PublishPack(archive({"/tmp/escape.bundle", "x"}));
         },
         "absolute"},
        {"an entry that climbs out",
         [&] {
             // The path goes down one folder and up two, so it ends one above where it began. The
             // check after the start looks for the file beside the data folder.
             site.PublishPack(archive({"Linux/../../escape.bundle", "x"}));
         },
         "climbs out"},
        {"a link",
         [&] {
             site.PublishPack(archive({std::string(Probe), "/etc/passwd", true}));
         },
         "is a link"},
        {"a good entry before a bad one",
         [&] {
             // The first entry is sound and bears the probe's name. As the probe must not exist
             // afterwards, nothing of an archive may be put in place before all its entries have
             // been accepted.
             site.PublishPack(ZipBuilder().Add(std::string(Probe), "x").Add("../escape.bundle", "x").Bytes());
         },
         "climbs out"},
        {"a bad certificate",
         [&] {
             site.Announce(site.Web().HttpsUrl() + "/patches");
             // With no authorities left, the certificate of the local server has nothing to be
             // verified against.
             HttpSettings::authorities.clear();
         },
         "certificate"},
        {"moves into place that a kill left and that cannot be finished",
         [&] {
             // The start stops before it saves what the update server announces.
             site.SaveConfiguration(R"(, "patch_version": "0", "pack_version": "0")");
             // This is the state of an update killed while it moved its files: a record of the
             // moves, and one file still in staging. Its target is Linux/blocked/x.bundle, which
             // cannot be made while Linux/blocked is a file.
             WriteFileAtomically(staging / "moves", "1 files\n", Durability::Cached);
             WriteFileAtomically(staging / "files/Linux/blocked/x.bundle", "x", Durability::Cached);
             WriteFileAtomically(blocker, "in the way", Durability::Cached);
         },
         "finishing the last update of"},
        {"a full disk",
         [&] {
             std::filesystem::create_directories(cached.parent_path());
             // On Linux each write to /dev/full fails for lack of space, so a download that writes
             // through this link meets a full disk. The folder has to be made first, since the
             // data folder has just been emptied.
             std::filesystem::create_symlink("/dev/full", cached);
         },
         "No space left"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Stop();
        // Emptying the folder takes away cached packs, staged files and versions of the case
        // before, which could otherwise change what this start does.
        std::filesystem::remove_all(site.Data());
        std::filesystem::create_directories(site.Data());
        site.SaveConfiguration();
        test.setup();
        // The errors are allowed before the start, because some cases fail during it.
        m_log.AllowErrors(test.error);
        m_log.AllowErrors("update failed");

        Start();
        // Some faults strike before there is anything to offer, such as the unfinished moves, and
        // others need the download to begin. Waiting for either lets one loop serve both.
        Await(frame, "the download is offered or fails",
              [&] { return showing(UpdaterText("10004")) || showing(test.error); });
        if (showing(UpdaterText("10004")))
            Click(Locator().Named("msgbox/sure"));
        Await(frame, "the error box", [&] { return showing(test.error); });
        // The name is a plain character pointer, so one side is made a string_view to compare the
        // characters and not the addresses.
        if (test.name == std::string_view("a corrupt archive")) {
            Picture("error");
            Click(Locator().Named("errorbox/quit"));
            EXPECT_TRUE(Engine::Get().IsQuitting());
        }
        EXPECT_TRUE(IsShown(Locator().Named("errorbox/quit")));
        EXPECT_FALSE(IsShown(Locator().Named("progress")));
        EXPECT_FALSE(LauncherActive());
        EXPECT_EQ(site.Saved("patch_version"), "0");
        EXPECT_EQ(site.Saved("pack_version"), "0");
        EXPECT_FALSE(std::filesystem::exists(site.Data() / Probe));
        // These are the places that the climbing and the absolute entries name, outside the data
        // folder.
        EXPECT_FALSE(std::filesystem::exists(site.Data().parent_path() / "escape.bundle"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/escape.bundle"));

        Stop();
        // Only the disk is mended on the client's side.
        if (std::filesystem::is_symlink(cached))
            std::filesystem::remove(cached);
        // Removing a file that does not exist is no error, so this can run for the cases that made
        // no blocker. The rest of the data folder stays, and the mended start has to cope with
        // what the fault left there.
        std::filesystem::remove(blocker);
        site.MendServer();
        Start();
        Await(frame, "the mended download is offered", [&] { return showing(UpdaterText("10004")); });
        Click(Locator().Named("msgbox/sure"));
        site.ExpectPatched(frame, showing);
        // The next start finished the moves that the kill left.
        if (test.error == "finishing the last update of") {
            // The path that was a file is now a folder holding the staged file, so the old moves
            // were completed and not dropped.
            EXPECT_EQ(ReadFile(blocker / "x.bundle"), "x");
        }
    }
}

// How the sequence picks its steps from the versions, and where it stops.
TEST_F(journey, update_sequence)
{
    m_launch = false;
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    const Showing showing = &IsTextShown;
    const std::string web = site.Web().HttpUrl();
    // The list's maxVersion attribute as it stands, and its packs.
    const auto list = [&](std::string max, std::vector<std::string> names, std::string size = "") {
        // The attribute is inserted as it is given, so an empty string yields a list without
        // maxVersion, and text that is no number can be tried as well.
        std::string xml = fmt::format("<patches appVersion=\"1.0.0\" {}>", max);
        for (const std::string& name : names) {
            const std::string pack = ZipBuilder().Add("Linux/sequence.txt", name).Bytes();
            site.Write("patches/" + name, pack);
            // The CRC is that of the real pack. The size is too, unless the case gives one, such
            // as -5, which then stands for all packs of the list.
            xml += fmt::format("<patch name=\"{}\" crc=\"{}\" size=\"{}\"/>", name, ZipBuilder::Crc32(pack),
                               size.empty() ? std::to_string(pack.size()) : size);
        }
        site.Write("patches/Patches.xml", xml + "</patches>");
    };
    site.Write("servers.json",
               R"([{"idx": "1", "sid": "1", "sname": "Elsewhere", "s_ip": "127.0.0.1", "s_port": "1"}])");
    site.Write("broken.json", "<html>Service Unavailable</html>");
    site.Write("apk", "an installer");

    struct Case {
        const char* name;
        // This is a piece of JSON that begins with a comma, because it is added to the members of
        // the saved configuration.
        std::string saved;
        // These are the members of the remote configuration without the braces around them. When
        // empty, the server hands out text that is not JSON.
        std::string remote;
        std::function<void()> publish;
        // What is on show at the end; the launcher when empty.
        std::string shown;
        // The paths that the web server must see in this case, in this order and with none
        // besides.
        std::vector<std::string> fetched;
        // An empty string means that the saved pack number is not checked.
        std::string packVersion;
    };
    const std::string patch = fmt::format(R"("patch_url": "{}/patches", "patch_version": "2")", web);
    // The steps run from the saved pack number to maxVersion: from 9 to 12 they are 10, 11 and 12,
    // and from 0 the one pack 0-12. A saved 14 is past 12, so nothing is fetched and 12 is saved.
    // For the huge values the message gives the difference, 20000000 - 9 = 19999991, and
    // 2147483647 - 9 = 2147483638. One more than 2147483647 does not fit a signed 32-bit number
    // and is refused as too large.
    const Case cases[] = {
        {"from pack 9 the steps follow in order",
         R"(, "pack_version": "9")",
         patch,
         [&] {
             // The list names the packs backwards, so the order of the requests has to come from
             // the numbers.
             list(R"(maxVersion="12")", {"0-12.zip", "12.zip", "11.zip", "10.zip"});
         },
         "",
         {"/clientConfig.json", "/patches/Patches.xml", "/patches/10.zip", "/patches/11.zip",
          "/patches/12.zip"},
         "12"},
        {"from pack 0 only the full pack",
         "",
         patch,
         [&] {
             list(R"(maxVersion="12")", {"10.zip", "11.zip", "12.zip", "0-12.zip"});
         },
         "",
         {"/clientConfig.json", "/patches/Patches.xml", "/patches/0-12.zip"},
         "12"},
        {"installed packs are not fetched, and the list's number is kept",
         R"(, "pack_version": "14")",
         patch,
         [&] { list(R"(maxVersion="12")", {"0-12.zip"}); },
         "",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "12"},
        {"a list without a wanted pack",
         R"(, "pack_version": "10")",
         patch,
         [&] { list(R"(maxVersion="12")", {"12.zip"}); },
         "has no 11.zip",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "10"},
        {"a list without maxVersion",
         "",
         patch,
         [&] { list("", {"0-12.zip"}); },
         "gives no maxVersion",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a maxVersion that is not a number",
         "",
         patch,
         [&] { list(R"(maxVersion="twelve")", {"0-12.zip"}); },
         "\"twelve\" is not a number",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a negative maxVersion",
         "",
         patch,
         [&] { list(R"(maxVersion="-2")", {"0-12.zip"}); },
         "maxVersion -2 is negative",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a huge maxVersion",
         R"(, "pack_version": "9")",
         patch,
         [&] { list(R"(maxVersion="20000000")", {"10.zip"}); },
         "has no 11.zip (its maxVersion 20000000 asks for 19999991 packs, and it lists 1)",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "9"},
        {"the largest maxVersion",
         R"(, "pack_version": "9")",
         patch,
         [&] { list(R"(maxVersion="2147483647")", {"10.zip"}); },
         "asks for 2147483638 packs",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "9"},
        {"a maxVersion beyond every pack number",
         "",
         patch,
         [&] { list(R"(maxVersion="2147483648")", {"0-12.zip"}); },
         "maxVersion 2147483648 is too large",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a negative size",
         "",
         patch,
         [&] { list(R"(maxVersion="12")", {"0-12.zip"}, "-5"); },
         "gives 0-12.zip the size -5, which is negative",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a size that is not a number",
         "",
         patch,
         [&] { list(R"(maxVersion="12")", {"0-12.zip"}, "big"); },
         "gives 0-12.zip the size \"big\", which is not a number",
         {"/clientConfig.json", "/patches/Patches.xml"},
         "0"},
        {"a saved pack number below 0 takes the full pack",
         R"(, "pack_version": "-2")",
         patch,
         [&] {
             // Counting up from -2 would lead to -1.zip and 0.zip. Both are published, so that a
             // client which took those steps would find them and be given away by its requests.
             list(R"(maxVersion="12")", {"-1.zip", "0.zip", "12.zip", "0-12.zip"});
         },
         "",
         {"/clientConfig.json", "/patches/Patches.xml", "/patches/0-12.zip"},
         "12"},
        {"a newer application",
         "",
         fmt::format(R"("app_version": "9.0", "apk_url": "{}/apk")", web),
         [] {},
         "A new version is out",
         {"/clientConfig.json", "/apk"},
         ""},
        {"the running version with a zero more is not newer",
         "",
         fmt::format(R"("app_version": "{}.0", "apk_url": "{}/apk")", UpdaterUtils::ApplicationVersion(),
                     web),
         [] {},
         "",
         {"/clientConfig.json"},
         ""},
        {"a newer application that cannot be fetched",
         "",
         fmt::format(R"("app_version": "9.0", "apk_url": "{}/none")", web),
         [] {},
         "download apk failed",
         {"/clientConfig.json", "/none"},
         ""},
        {"a version that is not dotted",
         "",
         R"("app_version": "latest")",
         [] {},
         "not a dotted version",
         {"/clientConfig.json"},
         ""},
        {"a newer server list",
         "",
         fmt::format(R"("server_list_version": "3", "server_list_url": "{}/servers.json")", web),
         [] {},
         "",
         {"/clientConfig.json", "/servers.json"},
         ""},
        {"a server list that is not one, which is not kept",
         "",
         fmt::format(R"("server_list_version": "3", "server_list_url": "{}/broken.json")", web),
         [] {},
         "download server_list failed",
         {"/clientConfig.json", "/broken.json"},
         ""},
        {"a remote configuration that is not JSON", "", "", [] {}, "", {"/clientConfig.json"}, ""},
        {"no update", R"(, "use_update": "0")", patch, [] {}, "", {}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Stop();
        std::filesystem::remove_all(site.Data());
        std::filesystem::create_directories(site.Data());
        site.SaveConfiguration(test.saved);
        site.Write("clientConfig.json", test.remote.empty() ? "nonsense" : "{" + test.remote + "}");
        test.publish();
        // One web server serves all cases and its record of paths keeps growing. If it holds 5
        // paths now, those of this case begin at index 5.
        const std::size_t before = site.Web().Paths().size();
        m_log.AllowErrors("update failed");
        m_log.AllowErrors("download apk error!");
        m_log.AllowErrors("remote client config");
        if (!test.shown.empty())
            m_log.AllowErrors(test.shown);

        Start();
        // The new-version box speaks the device's language.
        const std::string shown = test.shown == "A new version is out" ? NewVersionText() : test.shown;
        // A case that expects no text can end only in the launcher. In the others the launcher
        // ends the wait too, so that an update which should have failed is reported by the check
        // below and not by a timeout.
        const auto ended = [&] { return LauncherActive() || (!shown.empty() && showing(shown)); };
        // The first wait also ends at the offer of a download, which some cases never reach. The
        // button is then pressed and the second wait runs to the real end.
        Await(frame, "the update ends", [&] { return ended() || showing(UpdaterText("10004")); });
        if (!ended()) {
            Click(Locator().Named("msgbox/sure"));
            Await(frame, "the update ends", ended);
        }
        // The launcher must be up exactly when no text was expected.
        EXPECT_EQ(LauncherActive(), test.shown.empty());
        if (test.name == std::string_view("a newer application")) {
            Picture("newer");
            Click(Locator().Named("msgbox/cancel"));
            EXPECT_TRUE(Engine::Get().IsQuitting());
        }
        // The paths are taken once, so that both iterators below belong to the same vector.
        const std::vector<std::string> paths = site.Web().Paths();
        EXPECT_THAT(std::vector(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end()),
                    testing::ElementsAreArray(test.fetched));
        if (!test.packVersion.empty()) {
            EXPECT_EQ(site.Saved("pack_version"), test.packVersion);
        }
        // A failed update saves no version, so the next start tries again.
        if (!test.shown.empty()) {
            EXPECT_EQ(site.Saved("patch_version"), "0");
        }
        if (test.name == std::string_view("a server list that is not one, which is not kept")) {
            // The answer arrived whole but is not a server list, so neither its content nor its
            // version 3 may be saved. Keeping the version would stop the next start from asking
            // again.
            EXPECT_NE(ReadFile(site.Data() / "server_list.json"), ReadFile(site.Site() / "broken.json"));
            EXPECT_EQ(site.Saved("server_list_version"), "0");
        }
        if (test.name == std::string_view("a newer server list")) {
            // Here the file and its version are saved together, the content byte for byte as
            // published.
            EXPECT_EQ(ReadFile(site.Data() / "server_list.json"), ReadFile(site.Site() / "servers.json"));
            EXPECT_EQ(site.Saved("server_list_version"), "3");
        }
    }
}

} // namespace
} // namespace tests
