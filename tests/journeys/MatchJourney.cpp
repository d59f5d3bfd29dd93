#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "tests/support/Journey.h"

namespace tests {
namespace {

constexpr int Market = 102;
constexpr int Grenade = 21904001;

int Camp()
{
    return KzNetObjectManager::MainPlayer()->GetPropInt("RoomCamp");
}

// A match of one person and bots, started as a queue would start it once the lobby is reached.
#define HIDESEEK_PLAY(camp)                                                                                  \
    Start();                                                                                                 \
    ReachLobby("ann", "secret");                                                                             \
    standin::Match& match =                                                                                  \
        Server()->GetTopic<standin::MatchTopic>().Start({.players = {&Server().PlayerNamed("annie")},        \
                                                         .sceneId = Market,                                  \
                                                         .firstCamp = camp,                                  \
                                                         .calmBots = true});                                 \
    WaitForPanel("NewCombatPanel");                                                                          \
    WaitForPanel("SkillPanel");                                                                              \
    const auto nextPhase = [&](const std::string& hint) {                                                    \
        match.EndPhase();                                                                                    \
        WaitForText(hint);                                                                                   \
    }

TEST_F(journey, hider)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    EXPECT_EQ(Camp(), static_cast<int>(PlayerType::Hider));
    WaitForText("Waiting for players…");
    Picture("waiting");
    nextPhase("Get ready! Have a look around the map");
    Picture("camp");
    nextPhase("You hide! Find a good spot and lock in place");
    Picture("hiding");

    const Locator skills = In("SkillPanel");
    const std::string model = KzNetObjectManager::MainPlayer()->GetPropString("ModelName");
    Click(skills.Calling("ChangeModelClick"));
    WaitUntil("a new shape",
              [&] { return KzNetObjectManager::MainPlayer()->GetPropString("ModelName") != model; });
    Click(In("DualTouchPanel").Calling("LockClick"));
    WaitUntil("the lock", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("LockStatus") == 1; });
    RunSeconds(0.5);
    Picture("locked");

    nextPhase("Hiders win by staying unfound until time is up");
    WaitForText("The hunt is on!");
    Click(skills.Calling("PlayWhistleClick"));
    Click(skills.Calling("PlayEggClick"));
    RunSeconds(1);
    EXPECT_FALSE(Server().Sent(CLIENT_CUSTOMMSG_OPERATION).empty());
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("Dead"), 0);
    WaitForText("LV.1 annie");
    Picture("hunt");

    // The match's chat opens with the hunt's notice. A line goes out as editing ends, and an emoji at once.
    const Locator chat = In("SceneChatUIPanel");
    WaitForText("The hunt has begun. Mind what you say!");
    Fill(chat.Named("input"), "over here?");
    Press(Key::Enter);
    WaitForText("annie:over here?");
    Click(chat.Calling("OpenFaceClick"));
    Click(chat.Calling("CloseFaceClick").Nth(0));
    WaitUntil("the emoji", [&] { return Server().Sent(CLIENT_CUSTOMMSG_CHAT).size() == 2; });
    // In a queue's match the other side's words are hidden, and stay so.
    match.GetStage().Set("RoomID", std::int64_t{100001});
    standin::Player* seeker = nullptr;
    for (standin::Player* player : match.GetStage().Players())
        if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Seeker))
            seeker = player;
    ASSERT_NE(seeker, nullptr);
    Server()->Dispatch(*seeker, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                                 static_cast<int>(CHATTYPE_SCENE), 0, "I see a barrel"));
    WaitForText(seeker->Name() + ":(the other side is talking)");
    RunSeconds(0.5);
    Picture("chat");
    // The tab slides the strip off the screen, and back.
    const auto left = [&] { return RectTransform::Of(&Find(chat.Named("input")))->ScreenRect().min.x; };
    const float shown = left();
    Click(chat.Calling("RectractClick"));
    EXPECT_GT(left(), static_cast<float>(Window::Size().x));
    Click(chat.Calling("RectractClick"));
    EXPECT_EQ(left(), shown);

    nextPhase("Hiders win!");
    Picture("result");
    WaitForPanel("SettlePanel", 10);
    WaitForText("Victory!");
    // The result's interstitial stands over the settlement until it is skipped.
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    Picture("settlement");
    Click(In("SettlePanel").Calling("ExitClick"));
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
}

TEST_F(journey, seeker)
{
    HIDESEEK_PLAY(PlayerType::Seeker);
    EXPECT_EQ(Camp(), static_cast<int>(PlayerType::Seeker));
    nextPhase("Get ready! Have a look around the map");
    nextPhase("You seek! The door opens once they have hidden");
    Picture("waiting");
    nextPhase("Find the hiders: get close and hit what looks odd");
    WaitForText("The hunt is on!");
    WaitForText("LV.1 annie");
    Picture("hunt");

    // A swing at what lies far away only says so.
    ClickAt({645, 60});
    WaitForText("Too far away. Get closer!");
    Picture("far");

    // The hiders are caught where they stand; the last catch ends the match.
    standin::Player& ann = Server().PlayerNamed("annie");
    std::vector<standin::Player*> hiders;
    for (standin::Player* player : match.GetStage().Players())
        if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider))
            hiders.push_back(player);
    const auto strike = [&](standin::Player& hider) {
        ann.position = hider.position;
        match.OnStrike(ann, hider.Id(), hider.position);
        RunFrames(2);
    };

    // In first person the seeker picks up two grenades where it stands, and throws one.
    const Locator skills = In("SkillPanel");
    Click(skills.Calling("ChangeThridCamera"));
    const Handle<PlayerEntity> self = EntityManager::MainPlayer();
    for (const int count : {1, 2}) {
        match.DropPickUp(Grenade, self->Position());
        WaitUntil("a grenade", [&] { return TextOf(skills.Named("bomb/num")) == std::to_string(count); });
    }
    Picture("pick-up");
    Click(skills.Calling("PlayBombClick"));
    WaitUntil("a grenade thrown", [&] { return TextOf(skills.Named("bomb/num")) == "1"; });
    const auto grenade = [] {
        return KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box)->GetViewObjectByID(Grenade);
    };
    const std::size_t listeners = grenade()->PropertyChangeCount();
    RunSeconds(0.3);
    Picture("grenade");
    WaitUntil("the blast", [&] {
        return std::ranges::any_of(Server().Sent(CLIENT_CUSTOMMSG_OPERATION), [](const CustomParam& args) {
            return args.GetInt(1) == static_cast<int>(OPR_CUSTOMMSG_GRENADE_EXPLOSION);
        });
    });

    // Dragging down to look at the floor is a swing too, and the wall in front takes it: a miss flashes red.
    DragAt({640, 300}, {640, 150});
    WaitFor(In("NewCombatPanel").Named("injured"));
    Picture("miss");
    WaitUntil("the miss", [&] { return Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET).size() == 1; });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET).front().GetLong(1), 0);

    // A hider that stands just outside the cell's door is caught by a tap on it.
    standin::Player& near = *hiders.front();
    const Handle<Camera> camera = SceneManager::mainCamera();
    const Vec3 ahead =
        Normalized(Vec3(camera->GetTransform().Forward().x, 0, camera->GetTransform().Forward().z));
    match.MoveTo(near, self->Position() + Vec3(ahead.z, 0, -ahead.x) * 0.7f + ahead * 1.8f);
    RunSeconds(0.5);
    const Handle<BaseEntity> target = EntityManager::GetEntity(near.Id());
    ASSERT_TRUE(target);
    // Its upper part, clear of the buttons' corner, where taps do not strike.
    ClickAt(Vec2(camera->WorldToScreen(target->Position() + Axis::Up * (target->EntitySize().y * 0.8f))));
    WaitUntil("the catch", [&] { return near.Int("Dead") != 0; });
    Picture("catch");

    // The scoreboard follows the catch.
    Click(In("SkillPanel").Calling("OpenGameInfoClick"));
    if (IsShown(In("AdvertCardPanel").Showing("Skip")))
        Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForPanel("GameInfoPanel");
    WaitForText("annie(LV.1)");
    WaitForText("Caught");
    Picture("scoreboard");
    Click(In("GameInfoPanel").Calling("CloseClick"));
    WaitForGone(In("GameInfoPanel"));

    for (std::size_t i = 1; i < hiders.size(); ++i)
        strike(*hiders[i]);
    WaitForText("Seekers win!");
    Picture("result");
    WaitForPanel("SettlePanel", 10);
    WaitForText("Victory!");
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    Picture("settlement");

    // The grenade left over stays in the tool box, and the match's buttons no longer listen to it.
    Click(In("SettlePanel").Calling("ExitClick"));
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
    ASSERT_TRUE(grenade());
    EXPECT_EQ(grenade()->PropertyChangeCount(), listeners - 1);
}

// Caught by a seeker, the player floats as a ghost and may watch a team-mate; the idle warning finds one who
// leaves the keys alone.
TEST_F(journey, caught)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    nextPhase("Get ready! Have a look around the map");
    nextPhase("You hide! Find a good spot and lock in place");
    nextPhase("Hiders win by staying unfound until time is up");

    standin::Player& ann = Server().PlayerNamed("annie");
    standin::Player* seeker = nullptr;
    std::vector<standin::Player*> hiders;
    for (standin::Player* player : match.GetStage().Players())
        if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Seeker))
            seeker = player;
        else if (player != &ann)
            hiders.push_back(player);
    ASSERT_NE(seeker, nullptr);
    seeker->position = ann.position;
    match.OnStrike(*seeker, ann.Id(), ann.position);
    WaitForText("Caught! Float around, or watch your team");
    WaitUntil("the ghost", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("Dead") == 1; });
    // Being caught brings an interstitial, which the player skips.
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    Picture("ghost");
    Click(In("SkillPanel").Calling("LookOtherClick"));
    RunSeconds(1);
    Picture("watching");

    // Nobody has touched the keys for a while.
    RunSeconds(81);
    WaitForPanel("HookHintPanel");
    Picture("idle");
    Click(In("HookHintPanel").Showing("I'm here"));
    WaitForGone(In("HookHintPanel"));

    for (standin::Player* hider : hiders) {
        seeker->position = hider->position;
        match.OnStrike(*seeker, hider->Id(), hider->position);
        RunFrames(2);
    }
    WaitForText("Seekers win!");
    WaitForPanel("SettlePanel", 10);
    WaitForText("Defeat");
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    RunSeconds(1);
    Picture("defeat");
}

} // namespace
} // namespace tests
