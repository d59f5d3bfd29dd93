#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/SImage.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "standin/Player.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/QueueTopic.h"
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

// From the lobby through the choice of mode and the team queue, whose leader starts a match that bots fill.
TEST_F(journey, hider)
{
    Start();
    ReachLobby("ann", "secret");
    Server()->GetTopic<standin::QueueTopic>().matchTemplate = {
        .sceneId = Market, .firstCamp = PlayerType::Hider, .calmBots = true};
    Click(In("HobbyPanel").Calling("StartBtn"));
    const Locator modes = In("SelectModelPanel");
    WaitFor(modes.Named("match"));
    Picture("modes");
    Click(modes.Named("match"));
    const Locator queue = In("MatchPanel");
    WaitFor(queue.Named("teamscrollview").Showing("annie"));
    WaitForGone(modes);
    EXPECT_EQ(TextOf(queue.Named("title")), "Classic");
    RunSeconds(0.5);
    Picture("queue");
    Click(queue.Calling("StartMatch"));
    WaitForPanel("GameWaitPanel");
    Picture("wait");
    WaitForPanel("NewCombatPanel");
    WaitForPanel("SkillPanel");
    standin::Match& match = *Server()->GetTopic<standin::MatchTopic>().MatchOf(Server().PlayerNamed("annie"));
    EXPECT_GT(match.Number(), 100000);
    const auto nextPhase = [&](const std::string& hint) {
        match.EndPhase();
        WaitForText(hint);
    };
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
    // In a queue's match the other side's words are hidden during the hunt.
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
    // No advert stands over the results while their countdown runs; the way out brings the interstitial.
    for (int left = 8; left > 1; --left) {
        // The seconds left, in whichever language the countdown is written.
        WaitUntil("the countdown", [&] {
            return TextOf(In("SettlePanel").Named("time")).find(std::to_string(left)) != std::string::npos;
        });
        EXPECT_FALSE(PanelManager::IsOpen("AdvertCardPanel")) << left << " s before the lobby";
        if (left == 7)
            Picture("settlement");
        RunSeconds(1);
    }
    Click(In("SettlePanel").Calling("ExitClick"));
    Click(In("AdvertCardPanel").Showing("Skip"));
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
    // Six catches make an S, a seeker who caught nobody a D.
    const auto grade = [&](const std::string& row) {
        return Find<SImage>(In("SettlePanel").Row(row).Named("rate")).SpriteName();
    };
    EXPECT_EQ(grade("annie(LV.1)"), "score_S");
    EXPECT_EQ(grade("Bot1(LV.1)"), "score_D");
    RunSeconds(1);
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
    // Being caught brings an interstitial, which the player skips, and then the offer of a video or of no
    // more adverts, which the player looks at and declines.
    Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForGone(In("AdvertCardPanel"));
    const Locator offer = In("DeathAdvPanel");
    Picture("offer");
    Click(offer.Calling("OpenAdsClick"));
    WaitFor(offer.Named("adsPanel"));
    EXPECT_EQ(TextOf(offer.Named("adsPanel").Named("price")), "30");
    Picture("no-adverts");
    // Closing the purchase answers the offer, which does not come back.
    Click(offer.Named("adsPanel").Calling("CloseButClick"));
    WaitForGone(offer);
    RunSeconds(1);
    EXPECT_FALSE(PanelManager::IsOpen("DeathAdvPanel"));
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
    RunSeconds(1);
    Picture("defeat");
    // At the end the server sends everyone home, where the ghost stands on the ground where all start.
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
    RunSeconds(1);
    EXPECT_EQ(EntityManager::MainPlayer()->Position(), Vec3(0));
    Picture("lobby");
}

// Names are drawn as they were typed, wherever the match shows them. Messages that name no pick-up, or a
// pick-up in place of a pointer, leave what stands on the map alone; the settlement's countdown survives a
// refresh.
TEST_F(journey, match_oddities)
{
    Start();
    ReachLobby("ann", "secret");
    standin::Player& mallory = Server()->AddBot("<color=#FF0000>Mallory</color>", 1);
    mallory.Set("GuildGuid", std::int64_t{5});
    mallory.Set("GuildName", "<color=#00FF00>Fox</color>");
    standin::Match& match = Server()->GetTopic<standin::MatchTopic>().Start(
        {.players = {&Server().PlayerNamed("annie"), &mallory},
         .sceneId = Market,
         .firstCamp = PlayerType::Hider,
         .calmBots = true});
    WaitForPanel("NewCombatPanel");
    for (int phase = 0; phase < 3; ++phase)
        match.EndPhase(), RunSeconds(0.5);
    WaitForText("The hunt is on!");
    WaitForText("LV.1 <color=#FF0000>Mallory</color>");
    WaitForText("[Guild]<color=#00FF00>Fox</color>");
    Server()->Dispatch(mallory, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                                 static_cast<int>(CHATTYPE_SCENE), 0, "found you"));
    // A queue's match: the other side's words are hidden, not its names.
    WaitForText("<color=#00FF00>Fox</color>·<color=#FF0000>Mallory</color>:(the other side is talking)");

    // Two players who stand together have their tags one above the other.
    standin::Player& ann = Server().PlayerNamed("annie");
    std::vector<standin::Player*> others;
    for (standin::Player* player : match.GetStage().Players())
        if (player != &ann && player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider))
            others.push_back(player);
    const Vec3 spot = EntityManager::MainPlayer()->Position() + Vec3(-1.5f, 0, 0.5f);
    for (standin::Player* other : {others[0], others[1]})
        match.MoveTo(*other, spot);
    RunSeconds(0.5);
    const auto tag = [&](const standin::Player& player) {
        return RectTransform::Of(&Find(In("ModelTopPanel").Showing("LV.1 " + player.Name())))->ScreenRect();
    };
    const Rect lower = tag(*others[0]);
    const Rect upper = tag(*others[1]);
    EXPECT_TRUE(lower.max.y <= upper.min.y + 1 || upper.max.y <= lower.min.y + 1)
        << lower.min.y << ".." << lower.max.y << " and " << upper.min.y << ".." << upper.max.y;
    Picture("together");

    const auto players = [&] {
        return std::ranges::count_if(match.GetStage().Players(), [](const standin::Player* player) {
            return static_cast<bool>(EntityManager::GetEntity(player->Id()));
        });
    };
    const auto everyone = players();
    ann.Send(SERVER_CUSTOMMSG_DEL_PICKUP_ITEM, std::int64_t{0});
    ann.Send(SERVER_CUSTOMMSG_DEL_PICKUP_ITEM);
    RunFrames(2);
    EXPECT_EQ(players(), everyone);

    // A pointer at a hider for an item whose id a pick-up also has: the pick-up is not taken for the pointer.
    const std::int64_t shared = Grenade + 1;
    const Vec3 there = EntityManager::MainPlayer()->Position() + Vec3(1, 0, 1);
    ann.Send(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST, shared, std::to_string(Grenade), 1, there.x, there.y,
             there.z);
    RunFrames(2);
    const Handle<BaseEntity> pickUp = EntityManager::GetEntity(shared);
    ASSERT_TRUE(pickUp);
    ann.Send(SERVER_CUSTOMMSG_HIDER_POSITION_TIPS, std::to_string(shared), 10.0f, 0.0f, 10.0f);
    WaitForText("The compass points at the nearest hider");
    RunSeconds(6);
    EXPECT_TRUE(pickUp->Owner().IsActiveSelf());
    EXPECT_EQ(pickUp->GetTransform().LocalScale(), Vec3(1));

    // The scoreboard of a match still played shows no advert, which the match's clock would run on under.
    Click(In("SkillPanel").Calling("OpenGameInfoClick"));
    RunFrames(2);
    EXPECT_FALSE(PanelManager::IsOpen("AdvertCardPanel"));
    WaitForText("<color=#FF0000>Mallory</color>(LV.1)");
    EXPECT_EQ(TextOf(In("GameInfoPanel").Row("<color=#FF0000>Mallory</color>(LV.1)").Named("teamname")),
              "[Guild]<color=#00FF00>Fox</color>");
    Picture("scoreboard");
    Click(In("GameInfoPanel").Calling("CloseClick"));

    // One who bought the adverts away is caught without an interstitial or the offer to buy them away.
    ann.Set("BuyADSLastTime", Server()->Now());
    for (standin::Player* player : match.GetStage().Players())
        if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Seeker)) {
            player->position = ann.position;
            match.OnStrike(*player, ann.Id(), ann.position);
            break;
        }
    WaitUntil("the ghost", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("Dead") == 1; });
    RunSeconds(1);
    EXPECT_FALSE(PanelManager::IsOpen("DeathAdvPanel"));
    EXPECT_FALSE(PanelManager::IsOpen("AdvertCardPanel"));

    match.EndPhase();
    WaitForPanel("SettlePanel", 15);
    WaitForText("<color=#FF0000>Mallory</color>(LV.1)");
    PanelManager::OpenPanel("SettlePanel", UILAYER::NORMAL, 1);
    WaitForText("Back in 8s");
    RunSeconds(2.5);
    WaitForText("Back in 6s");
    Picture("settlement");
}

} // namespace
} // namespace tests
