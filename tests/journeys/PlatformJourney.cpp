#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/core/InputManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/NetReceiver.h"
#include "client/net/wire/RoleInfo.h"
#include "client/platform/ADVManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/ui/text/TextInput.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

// A role in its first scene, with the console and the advert cards, before there is a login screen.
class platform : public Journey {
protected:
    void Start()
    {
        Journey::Start();
        ConfigManager::CreateInstance();
        InputManager::CreateInstance();
        PanelManager::CreateInstance();
        WaitUntil("the tables are loaded", &ConfigManager::isDone);
        GameEventManager::RegisterEvent(GameEventTypes::ConnectedToServer,
                                        [] { NetworkManager::SendDefaultLoginRequest("kim", "secret"); });
        GameEventManager::RegisterEvent(GameEventTypes::EngineLoginSuccess, [](CustomParam& args) {
            NetReceiver& message = *args.GetObject<NetReceiver>(0);
            if (message.ReadInt32() == 0)
                NetworkManager::CreateRole(0, "Kim", 2);
            else
                NetworkManager::ChooseRole(RoleInfo::Read(message));
        });
        NetworkManager::Connect("127.0.0.1", Server().Port());
        WaitUntil("the role is in", [this] { return !Server()->Players().empty(); });
        RunSeconds(1);
    }
};

TEST_F(platform, console)
{
    Start();
    Press(Key::Space);
    const Locator console = In("ChatPanel");
    WaitFor(console);
    Fill(console.Named("inputtext"), "@help");
    Press(Key::Enter);
    WaitForText("set PROPERTY VALUE");
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).size(), 1u);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).front().GetString(1), "help");
    EXPECT_EQ(Find<TextInput>(console.Named("inputtext")).GetText(), "");
    Picture("help");

    // Sent with the button, a line is not kept; closed and opened again, the console answers once.
    Fill(console.Named("inputtext"), "set Diamonds 7");
    Click(console.Calling("OnSend"));
    WaitForText("Diamonds = 7");
    Click(console.Calling("OnClose"));
    WaitForGone(console);
    Press(Key::Space);
    WaitFor(console);
    Fill(console.Named("inputtext"), "client");
    Press(Key::Enter);
    Fill(console.Named("inputtext"), "clock");
    Press(Key::Enter);
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_GM).size(), 3u);
    EXPECT_THAT(Texts(console.Named("content")),
                testing::Not(testing::Contains(testing::HasSubstr("Diamonds"))));
    EXPECT_EQ(m_log.Count("unknown command"), 0);
}

TEST_F(platform, advert_card)
{
    Start();
    ADVManager::CreateInstance();
    const Locator card = In("AdvertCardPanel");
    const int diamonds = Server().PlayerNamed("Kim").Int("Diamonds");

    ADVManager::SetAdvertType(AdvertType::FreeAdmission);
    ADVManager::ShowVideo();
    WaitFor(card);
    Click(card.Calling("SkipClick"));
    WaitForGone(card);
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 0u);

    ADVManager::ShowVideo();
    WaitFor(card);
    Picture("card");
    Click(card.Calling("WatchClick"));
    WaitForGone(card);
    ADVManager::ShowVideo();
    Click(card.Calling("WatchClick"));
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);
    EXPECT_GT(Server().PlayerNamed("Kim").Int("Diamonds"), diamonds);

    // An interstitial pays nothing, however it ends.
    ADVManager::ShowIAdVideo();
    WaitFor(card);
    Click(card.Calling("WatchClick"));
    RunSeconds(1);
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_ADVERT_PRIZE).size(), 1u);
}

} // namespace
} // namespace tests
