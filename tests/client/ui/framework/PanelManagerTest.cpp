/*
 * Opens, hides, closes and destroys panels through PanelManager, and checks their hooks, events,
 * sorting orders and caching. The panels are small bundles that the fixture writes to disk, most
 * of them with a TracedPanel on the root. Hooks and panel events append to the same string, so a
 * single comparison shows how they interleave. Trace empties that string as it reads it, so an
 * expectation covers what happened since the last call.
 */
#include "client/ui/framework/PanelManager.h"

#include "client/assets/AssetLoadManager.h"
#include "client/assets/Utility.h"
#include "client/config/ConfigManager.h"
#include "client/config/InterfaceTables.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "engine/assets/TemplateData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Tables.h"

namespace tests {
namespace {

using testing::ElementsAre;
using enum GameEventTypes;

class PanelManagerTest : public ClientTest {
public:
    // Writes its hooks into the test's trace, and lets the test act inside them.
    class TracedPanel final : public UIBase {
        void Init() override { Hook("Init"); }
        void OnStart() override { Hook("OnStart"); }
        void UnRegister() override { Hook("UnRegister"); }
        void OnClose() override { Hook("OnClose"); }
        void Destroy() override { Hook("Destroy"); }

        void Register() override
        {
            Hook("Register");
            // The word heard in a trace shows that the panel is still registered, which a closed
            // but cached panel is.
            Listen(RefreshTime, {this, [this] { Hook("heard"); }});
        }

        void Hook(const std::string& hook)
        {
            // Written before the action runs, so that whatever the action sets off follows the
            // hook's own name in the trace.
            s_test->m_trace += UiName() + "." + hook + " ";
            // The action is taken out of the map before it runs. It therefore runs once, even if
            // it throws or brings the same hook about again, and it may add actions to the map.
            if (const auto action = s_test->m_inHook.extract(UiName() + "." + hook))
                action.mapped()();
        }
    };

protected:
    PanelManagerTest()
    {
        s_test = this;
        TypeRegistry::Get().Add<TracedPanel, UIBase>("TracedPanel");
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "LoadingPanel"})
            WritePanel(name, {{"RectTransform"}, {"TracedPanel"}});
        for (const auto& [event, word] : {std::pair(OpenPanelEvent, "opened:"),
                                          {ClosePanelEvent, "closed:"},
                                          {DestroyPanelEvent, "destroyed:"}})
            GameEventManager::RegisterEvent(
                event, [this, word = word](CustomParam& args) { m_trace += word + args.GetString(0) + " "; });
    }

    // Ends the manager while the test's members still exist, since a hook that runs on the way
    // writes to m_trace and looks into m_inHook.
    ~PanelManagerTest() override { PanelManager::Instance()->Owner().DestroyNow(); }

    // The bundle's file name is in lower case while the asset inside keeps the panel's spelling:
    // TracedPanel is found in ui/tracedpanel.bundle.
    void WritePanel(const std::string& name, std::vector<ComponentData> components)
    {
        const TemplateData data{{{.name = "root", .components = std::move(components)}}};
        const BundleFile file{
            "ui/" + ToLower(name) + ".bundle", {}, {{name, TemplateData::Format, data.Serialize()}}};
        m_folder.Write(fmt::format("{}/{}", Utility::PlatformName(), file.name), file.Serialize());
    }

    std::string Trace() { return std::exchange(m_trace, ""); }

    // Gives the orders in the sequence of the names. The panels must exist, as the result of
    // GetPanel is used unchecked.
    static std::vector<int> Orders(std::initializer_list<const char*> names)
    {
        std::vector<int> orders;
        for (const char* name : names)
            orders.push_back(PanelManager::GetPanel(name)->GetComponent<Canvas>()->SortingOrder());
        return orders;
    }

    // Panels are created from their bundles, so a constructor cannot hand them the test. They
    // reach it through this pointer, which the fixture sets before it opens any.
    static inline PanelManagerTest* s_test = nullptr;
    std::string m_trace;
    std::map<std::string, std::function<void()>> m_inHook;
};

TEST_F(PanelManagerTest, DrivesAPanelThroughItsLife)
{
    const Handle<UIBase> panel = PanelManager::OpenPanel("A");
    EXPECT_EQ(Trace(), "A.Init A.OnStart A.Register opened:A ");
    EXPECT_EQ(panel->Data(), nullptr);

    EXPECT_TRUE(PanelManager::HidePanel("A"));
    EXPECT_EQ(PanelManager::OpenPanel("A", UILAYER::NORMAL, std::int64_t{7}, 8), panel);
    // Opening a hidden panel starts it afresh with the new arguments. There is no Init, as it is
    // the same object, and no opened event, as it was not closed.
    EXPECT_EQ(Trace(), "A.UnRegister A.OnStart A.Register ");
    EXPECT_TRUE(panel->Owner().IsActiveSelf());
    EXPECT_EQ(panel->Data()->GetVarType(0), ParamType::INT64);

    PanelManager::ClosePanel("A");
    // The panel is already closed, so this does nothing: no destroyed event follows and the cached
    // panel still hears RefreshTime.
    PanelManager::DestroyPanel("A");
    GameEventManager::RaiseEvent(RefreshTime);
    EXPECT_EQ(Trace(), "A.OnClose closed:A A.heard ");
    EXPECT_FALSE(PanelManager::IsOpen("A") || PanelManager::ShowPanel("A"));

    EXPECT_EQ(PanelManager::OpenPanel("A"), panel);
    // Closing left the panel registered, so UnRegister comes first, before it is started and
    // registered again.
    EXPECT_EQ(Trace(), "A.UnRegister A.OnStart A.Register opened:A ");

    PanelManager::DestroyPanel("A");
    GameEventManager::RaiseEvent(RefreshTime);
    // Destroying an open panel raises the closed event without calling OnClose. RefreshTime is no
    // longer heard, because UnRegister has run.
    EXPECT_EQ(Trace(), "closed:A destroyed:A A.UnRegister A.Destroy ");
    RunFrames();
    EXPECT_FALSE(panel);
}

TEST_F(PanelManagerTest, SortsByBandAndOrderOfOpening)
{
    PanelManager::OpenPanel("A");
    PanelManager::OpenPanel("C", UILAYER::HIGH);
    PanelManager::OpenPanel("B");
    PanelManager::OpenPanel("D", UILAYER::LOW);
    PanelManager::OpenPanel("A");
    // The bands start at 0, 1000 and 10000, and panels within one are 10 apart in the order they
    // opened. Opening A a second time while it is open does not move it above B.
    EXPECT_THAT(Orders({"A", "B", "C", "D"}), ElementsAre(1000, 1010, 10000, 0));
    PanelManager::ClosePanel("A");
    // B moves down from 1010 to fill the gap. When A is opened again it comes after B, at 1010.
    EXPECT_THAT(Orders({"B"}), ElementsAre(1000));
    PanelManager::OpenPanel("A");
    EXPECT_THAT(Orders({"A", "B"}), ElementsAre(1010, 1000));

    PanelManager::CloseOtherPanel("A");
    EXPECT_THAT(PanelManager::OpenPanels(), ElementsAre(PanelManager::GetPanel("A")));
    EXPECT_THAT(Orders({"A"}), ElementsAre(1000));
}

TEST_F(PanelManagerTest, HidesAndShowsTheLobbysPanelsOfTheNormalBand)
{
    LoadTables();
    // The two rows differ in MaxDepth alone: HideCenterPanel hides A with its 0 and leaves B with
    // its 1.
    ConfigManager::Get<PreloadCenterLoader>()->OnReadRow({.Name = "A", .MaxDepth = 0});
    ConfigManager::Get<PreloadCenterLoader>()->OnReadRow({.Name = "B", .MaxDepth = 1});
    const Handle<UIBase> a = PanelManager::OpenPanel("A");
    const Handle<UIBase> b = PanelManager::OpenPanel("B");
    PanelManager::HideCenterPanel();
    EXPECT_TRUE(!a->IsRunning() && b->IsRunning());

    // Drops what the opening and hiding wrote, so that the next trace starts with ShowCenterPanel.
    Trace();
    PanelManager::ShowCenterPanel();
    PanelManager::TurnPanel("B", false);
    PanelManager::TurnPanel("B", true, CustomParam::Of(3));
    EXPECT_EQ(Trace(), "opened:A opened:B B.UnRegister B.OnStart B.Register ");
    EXPECT_TRUE(a->IsRunning() && b->IsRunning());

    m_inHook["B.OnStart"] = [] { throw std::runtime_error("broken"); };
    PanelManager::TurnPanel("B", true, CustomParam::Of(4));
    // The exception does not leave TurnPanel. It is logged once under the panel's name.
    EXPECT_EQ(m_log.TakeErrors("B: broken"), 1);
}

TEST_F(PanelManagerTest, CachesSixPanelsUntilTheSceneIsLeft)
{
    AssetLoadManager::CreateInstance();
    // Taken before any panel is opened, to show at the end that the panels gave back all the
    // assets they held.
    const int references = AssetLoadManager::ReferenceCount();
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) {
        PanelManager::OpenPanel(name);
        Trace();
        PanelManager::ClosePanel(name);
    }
    // Closing G would make seven cached panels, so A, the first one closed, is destroyed before G
    // closes. The trace is emptied before each close, which leaves only the last one here.
    EXPECT_EQ(Trace(), "destroyed:A A.UnRegister A.Destroy G.OnClose closed:G ");
    EXPECT_EQ(PanelManager::ChildCount(), 6);

    PanelManager::OpenPanel("B");
    GameEventManager::RaiseEvent(ExitScene);
    // Leaving the scene destroys the cached panels and the open B alike. The one child left is the
    // loading panel, which entering the next scene removes.
    EXPECT_EQ(PanelManager::ChildCount(), 1);
    EXPECT_EQ(PanelManager::GetPanel("LoadingPanel")->SortingOrder(), 10000);
    EXPECT_EQ(PanelManager::GetPanel("LoadingPanel")->Data()->GetInt(0), 1);

    GameEventManager::RaiseEvent(EnterScene);
    EXPECT_EQ(PanelManager::ChildCount(), 0);
    EXPECT_EQ(AssetLoadManager::ReferenceCount(), references);
}

TEST_F(PanelManagerTest, HooksMayOpenCloseDestroyAndThrow)
{
    m_inHook["A.OnStart"] = [] { PanelManager::DestroyPanel("A"); };
    PanelManager::OpenPanel("A");
    // A is destroyed inside its own OnStart, so Register is not called, yet the opened event still
    // comes at the end.
    EXPECT_EQ(Trace(), "A.Init A.OnStart closed:A destroyed:A A.UnRegister A.Destroy opened:A ");

    m_inHook["B.OnClose"] = [] { PanelManager::OpenPanel("C"); };
    m_inHook["C.Init"] = [] { throw std::runtime_error("broken"); };
    PanelManager::OpenPanel("B");
    PanelManager::CloseAllPanel();
    EXPECT_EQ(m_log.TakeErrors("C: broken"), 1);
    // C opens while CloseAllPanel is closing B and is not closed along with it. It is open at the
    // start of its band although its Init threw.
    EXPECT_THAT(Orders({"C"}), ElementsAre(1000));

    // Asks to close a panel that is just being destroyed. The change of scene must still end with
    // the loading panel alone.
    m_inHook["C.Destroy"] = [] { PanelManager::ClosePanel("C"); };
    GameEventManager::RaiseEvent(ExitScene);
    EXPECT_EQ(PanelManager::ChildCount(), 1);
}

TEST_F(PanelManagerTest, AFailedOpenStillAnnouncesItselfAndGivesItsArgumentsBack)
{
    m_log.AllowErrors("ui/missing.bundle");
    // The first failed open may add an argument object to the pool. The count is taken after it,
    // so the second must leave the pool as it found it.
    PanelManager::OpenPanel("Missing", UILAYER::NORMAL, 1);
    const std::size_t pooled = CustomParam::PoolCount();
    EXPECT_FALSE(PanelManager::OpenPanel("Missing", UILAYER::NORMAL, 1));
    EXPECT_EQ(Trace(), "opened:Missing opened:Missing ");
    EXPECT_EQ(CustomParam::PoolCount(), pooled);

    EXPECT_FALSE(PanelManager::OpenPanel<TracedPanel>(""));
    EXPECT_EQ(m_log.TakeErrors("panel name cant is null or empty"), 1);
}

TEST_F(PanelManagerTest, AddsTheClassOfThePanelsNameAndKeepsAPhonesMargins)
{
    WritePanel("TracedPanel", {{"RectTransform"}});
    WritePanel("Plain", {{"RectTransform"}});
    EXPECT_TRUE(PanelManager::OpenPanel<TracedPanel>("TracedPanel"));
    EXPECT_EQ(PanelManager::GetPanel("TracedPanel")->GetComponent<RectTransform>()->OffsetMin(), Vec2(0));

    Window::Get().Resize({2436, 1125});
    // The panel itself does open, as GetPanel finds it below. The result is empty because its root
    // has no TracedPanel, and one is added only when the panel bears the name of the class.
    EXPECT_FALSE(PanelManager::OpenPanel<TracedPanel>("Plain"));
    const auto rect = PanelManager::GetPanel("Plain")->GetComponent<RectTransform>();
    EXPECT_EQ(rect->OffsetMin(), Vec2(109, 0));
    // The right margin is negative because the offset is measured from the right anchor, so both
    // sides move 109 inwards.
    EXPECT_EQ(rect->OffsetMax(), Vec2(-109, 0));
}

TEST_F(PanelManagerTest, ASystemMessageIsShownOnTheHighBandInThePlayersLanguage)
{
    LoadTables();
    GameParamManager::SetLanguage(LanguageType::English);
    GameItemUtil::ShowSystemMessage("hello");
    GameItemUtil::ShowSystemMessageByLanguage("notenoughpeople", {"unused"});
    // Two messages raise one opened event, as the second goes to the panel that is already open.
    EXPECT_EQ(Trace(), "opened:SystemMessagePanel ");
    const Handle<UIBase> toasts = PanelManager::GetPanel(GameItemUtil::SystemMessagePanel);
    ASSERT_TRUE(toasts);
    EXPECT_EQ(toasts->UiLayer(), UILAYER::HIGH);
    std::vector<std::string> shown;
    for (const Handle<Text>& text : toasts->Owner().GetComponentsInChildren<Text>())
        shown.push_back(text->PlainText());
    // The panel may hold other texts, so the two messages need only be among them.
    EXPECT_THAT(shown, testing::IsSupersetOf({"hello", "Waiting for players…"}));

    // So does the loading screen of a change of scene.
    GameEventManager::RaiseEvent(ExitScene);
    EXPECT_EQ(PanelManager::GetPanel("LoadingPanel")->Data()->GetString(1), "Loading…");
}

} // namespace
} // namespace tests
