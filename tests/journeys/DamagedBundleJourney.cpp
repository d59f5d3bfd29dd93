#include "client/ui/framework/PanelManager.h"
#include "engine/base/Files.h"
#include "tests/support/Journey.h"
#include "tests/support/UpdateSite.h"

namespace tests {
namespace {

constexpr std::string_view Tables = "Linux/configbin.bundle";
constexpr std::string_view Probe = "Linux/ui/updateprobepanel.bundle";

// The tables that an update brought, emptied or cut short: the installed ones stand in, and the login screen
// shows its texts rather than their keys.
TEST_F(journey, damaged_tables)
{
    m_log.AllowErrors("takes its place");
    const std::string installed = ReadFile(m_options.device.contentFolder / Tables).value();
    for (const std::string& damaged : {std::string(), installed.substr(0, installed.size() / 3)}) {
        SCOPED_TRACE(damaged.size());
        ForgetEverything();
        m_folder.Write(Tables, damaged);
        Start();
        const Locator login = In("LoginPanel");
        WaitFor(login.Named("serverName"));
        EXPECT_EQ(TextOf(login.Named("serverName")), "Local");
        EXPECT_TRUE(IsShown(login.Showing("Account")));
        EXPECT_EQ(ReadFile(m_folder.Path() / (std::string(Tables) + ".damaged")), damaged);
        if (damaged.empty())
            Picture("login");
    }
}

// A pack's bundle that can no longer be read gives way to the installed one, and the next update brings it
// again.
TEST_F(journey, damaged_download)
{
    m_launch = false;
    m_log.AllowErrors("takes its place");
    UpdateSite site(m_folder.Path());
    const auto frame = [this] { RunFrames(); };
    const Showing showing = &IsTextShown;
    site.Announce(site.Web().HttpUrl() + "/patches");
    const auto update = [&] {
        Start();
        Await(frame, "the download is offered", [&] { return showing(UpdaterText("10004")); });
        Click(Locator().Named("msgbox/sure"));
        site.ExpectPatched(frame, showing);
        Stop();
    };
    update();

    m_folder.Write(Probe, "");
    Start();
    Await(frame, "the launcher starts", &LauncherActive);
    PanelManager::OpenPanel("UpdateProbePanel", UILAYER::HIGH, "probe");
    Await(frame, "the installed panel shows", [&] { return showing("Installed content"); });
    EXPECT_EQ(site.Saved("patch_version"), "0");
    EXPECT_EQ(site.Saved("pack_version"), "0");
    Stop();

    update();
    EXPECT_EQ(site.Web().Requests("GET /patches/0-1.zip"), 2);
}

} // namespace
} // namespace tests
