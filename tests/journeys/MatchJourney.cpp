#include "client/fx/EffectManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/SImage.h"
#include "client/ui/match/GiveWay.h"
#include "client/ui/match/NewCombatPanel.h"
#include "client/world/EntityManager.h"
#include "client/world/SceneManager.h"
#include "engine/host/Window.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextInput.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/match/Match.h"
#include "standin/match/MatchTopic.h"
#include "standin/topics/FriendTopic.h"
#include "standin/topics/QueueTopic.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

namespace tests {
namespace {

constexpr int Grenade = 21904001;

// Neither inside the scenery, nor behind any of it from where the player's eyes are.
bool CameraSeesPlayer()
{
    const Vec3 camera = SceneManager::mainCamera()->GetTransform().Position();
    const Vec3 eyes = EntityManager::MainPlayer()->Position() + Vec3(0, 1, 0);
    const LayerMask walls = ~LayerMask::Of({"Player", "NPC", "ClientEntity", "HideLayer", "Roof", "AirWall"});
    if (!Physics::OverlapBox({camera - Vec3(0.05f), camera + Vec3(0.05f)}, walls).empty())
        return false;
    const float distance = glm::distance(camera, eyes);
    return distance < 0.01f || !Physics::Raycast({camera, (eyes - camera) / distance}, distance, walls);
}

// In front of the main camera and inside the window.
bool OnScreen(const Vec3& at)
{
    const Vec3 seen = SceneManager::mainCamera()->WorldToScreen(at);
    return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < static_cast<float>(Window::Size().x) &&
           seen.y < static_cast<float>(Window::Size().y);
}

// How the main camera draws an entity's model, in pixels from the lower left.
Rect Drawn(const BaseEntity& entity)
{
    std::optional<Bounds> box;
    for (const Handle<Renderer>& renderer : entity.AvatarModel()->Owner().GetComponentsInChildren<Renderer>())
        box = box ? box->Joined(renderer->WorldBounds()) : renderer->WorldBounds();
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = SceneManager::mainCamera()->WorldToScreen({(corner & 1 ? box->max : box->min).x,
                                                                   (corner & 2 ? box->max : box->min).y,
                                                                   (corner & 4 ? box->max : box->min).z});
        seen = {glm::min(seen.min, Vec2(at)), glm::max(seen.max, Vec2(at))};
    }
    return seen;
}

bool Apart(const Rect& a, const Rect& b)
{
    return a.min.y >= b.max.y || b.min.y >= a.max.y || a.max.x <= b.min.x || b.max.x <= a.min.x;
}

Rect ScreenRectOf(const Object& widget)
{
    return RectTransform::Of(&widget)->ScreenRect();
}

int Camp()
{
    return KzNetObjectManager::MainPlayer()->GetPropInt("RoomCamp");
}

// A match of one person and bots, started as a queue would start it once the lobby is reached.
#define HIDESEEK_PLAY(camp) HIDESEEK_PLAY_ON(camp, Market)
#define HIDESEEK_PLAY_ON(camp, map)                                                                          \
    Start();                                                                                                 \
    ReachLobby("ann", "secret");                                                                             \
    standin::Match& match = StartMatch({&Server().PlayerNamed("annie")}, camp, map);                         \
    WaitForPanel("SkillPanel");                                                                              \
    [[maybe_unused]] const auto nextPhase = [&](const std::string& hint) {                                   \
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
    EXPECT_THAT(TextOf(queue.Named("title")), Reads("Classic"));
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
    // The arrows that raise and lower the camera say what they move.
    EXPECT_EQ(In("DualTouchPanel").Named("heighttra").Named("camera").FindAll().size(), 2u);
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
    // The whistle is seen as well as heard.
    Click(skills.Calling("PlayWhistleClick"));
    WaitUntil("the whistle's rings", [] { return static_cast<bool>(EffectManager::Find(5000007)); });
    RunSeconds(0.3);
    Picture("whistle");
    // So is the egg, by the trail behind it.
    Click(skills.Calling("PlayEggClick"));
    WaitUntil("the egg's trail", [] { return static_cast<bool>(EffectManager::Find(5000008)); });
    // The thrower sees it fly and where it lands: the banner over it all but fades away.
    const Object& banner = Find(In("NewCombatPanel").Named("gameinfoTimer"));
    Rect landed{};
    for (double flown = 0; flown < 1.5; flown += 0.1) {
        const Handle<BaseEntity> egg = EntityManager::GetClientEntity(NewCombatPanel::rubberid);
        ASSERT_TRUE(egg && egg->AvatarModel());
        landed = Drawn(*egg);
        ASSERT_TRUE(OnScreen(egg->AvatarModel()->Position()))
            << "after " << flown << " s at " << landed.min.x << ", " << landed.min.y;
        RunSeconds(0.1);
    }
    Picture("egg");
    const GiveWay& bannerFade = *banner.GetComponent<GiveWay>();
    ASSERT_TRUE(banner.IsActiveInHierarchy());
    EXPECT_TRUE(Apart(landed, ScreenRectOf(banner)) || bannerFade.Alpha() == bannerFade.Faded());
    EXPECT_LT(bannerFade.Faded(), 0.2f);

    RunSeconds(0.2);
    EXPECT_FALSE(Server().Sent(CLIENT_CUSTOMMSG_OPERATION).empty());
    EXPECT_EQ(KzNetObjectManager::MainPlayer()->GetPropInt("Dead"), 0);
    WaitForText("LV.1 annie");
    // The banner leaves the player's own name tag clear.
    const auto clearOfTag = [&] {
        return Apart(ScreenRectOf(Find(In("NewCombatPanel").Named("gameinfoTimer"))),
                     ScreenRectOf(Find(In("ModelTopPanel").Showing("LV.1 annie"))));
    };
    EXPECT_TRUE(clearOfTag());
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
    WaitForText(seeker->Name() + ":" + WordingOf("(the other side is talking)"));
    // A tall line pushes the oldest out whole, rather than leave it cut in half at the top.
    Fill(chat.Named("input"), std::string(40, 'W'));
    Press(Key::Enter);
    WaitForText("annie:" + std::string(40, 'W'));
    RunSeconds(0.5);
    const Rect view = RectTransform::Of(&Find(chat.Named("lines/viewport")))->ScreenRect();
    int shownLines = 0;
    for (const Object* line : Find(chat.Named("lines/viewport/content")).Children()) {
        const Handle<AlphaGroup> fade = line->GetComponent<AlphaGroup>();
        const Rect at = RectTransform::Of(line)->ScreenRect();
        if (!line->IsActiveInHierarchy() || (fade && fade->Alpha() == 0) || at.min.y >= view.max.y)
            continue;
        ++shownLines;
        EXPECT_LE(at.max.y, view.max.y + 0.5f) << line->GetComponent<Text>()->GetText();
    }
    EXPECT_GE(shownLines, 2);
    Picture("chat");
    // A line past the limit is cut, with a word of why.
    Fill(chat.Named("input"), std::string(41, 'o'));
    WaitForText("At most 40 characters at a time");
    EXPECT_EQ(Find<TextInput>(chat.Named("input")).GetText(), std::string(40, 'o'));
    Fill(chat.Named("input"), "");
    // The tab slides the strip off the screen, and back.
    const auto left = [&] { return RectTransform::Of(&Find(chat.Named("input")))->ScreenRect().min.x; };
    const float shown = left();
    Click(chat.Calling("RectractClick"));
    EXPECT_GT(left(), static_cast<float>(Window::Size().x));
    Click(chat.Calling("RectractClick"));
    EXPECT_EQ(left(), shown);

    nextPhase("Hiders win!");
    EXPECT_TRUE(clearOfTag());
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

// The match's first chat line comes with its glass behind it, in the frame that shows it.
TEST_F(journey, match_chat_first_line)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    const Locator chat = In("SceneChatUIPanel");
    WaitFor(chat.Named("input"));
    RunSeconds(0.5);
    standin::Player* bot = match.GetStage().Players().back();
    Server()->Dispatch(*bot, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                              static_cast<int>(CHATTYPE_SCENE), 0, "anyone here?"));
    const std::string line = bot->Name() + ":anyone here?";
    WaitForText(line);
    const Object& glass = Find(chat.Named("glass"));
    ASSERT_TRUE(glass.GetComponent<Image>()->IsEnabled());
    const Rect behind = RectTransform::Of(&glass)->ScreenRect();
    const Rect words = RectTransform::Of(&Find(chat.Named("content").Showing(line)))->ScreenRect();
    EXPECT_TRUE(behind.min.y <= words.min.y && words.max.y <= behind.max.y)
        << "glass " << behind.min.y << ".." << behind.max.y << ", line " << words.min.y << ".."
        << words.max.y;
    Picture("first-line");
}

// A hider who locks in place and lets the clocks run, the whole match through, is never asked whether anyone
// is there, and reaches the results.
TEST_F(journey, hider_holds_still)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    const auto idleFor = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += 5) {
            RunSeconds(5);
            ASSERT_FALSE(PanelManager::IsOpen("HookHintPanel")) << "after " << waited + 5 << " s";
        }
    };
    WaitForText("You hide! Find a good spot and lock in place", 15);
    Click(In("DualTouchPanel").Calling("LockClick"));
    WaitUntil("the lock", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("LockStatus") == 1; });
    idleFor(standin::Match::PhaseSeconds[static_cast<int>(clone_state_hiding)] - 5);
    // The last seconds of the hiding stand alone in the clock, with no sign of the hunt's clock under them.
    const Locator clock = In("NewCombatPanel");
    EXPECT_TRUE(IsShown(clock.Named("stateTimer")));
    EXPECT_FALSE(IsShown(clock.Named("cloneTimer")));
    Picture("last-seconds");
    idleFor(5);
    WaitForText("Hiders win by staying unfound until time is up");
    EXPECT_TRUE(IsShown(clock.Named("cloneTimer")));
    EXPECT_FALSE(IsShown(clock.Named("stateTimer")));
    idleFor(standin::Match::PhaseSeconds[static_cast<int>(clone_state_gaming)]);
    WaitForText("Hiders win!");
    WaitForPanel("SettlePanel", 10);
    WaitForText("Victory!");
    EXPECT_TRUE(Server().Sent(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE).empty());
}

// A locked hider who turns the camera round throws the egg where the camera looks, and the server hears of
// the turn before the throw, so that every client throws it the same way. A hider seen to turn and throw at
// once throws it the way it turns to, not the way it faces halfway through the turn.
TEST_F(journey, locked_hider_throws_where_it_looks)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    nextPhase("Get ready! Have a look around the map");
    nextPhase("You hide! Find a good spot and lock in place");
    Click(In("DualTouchPanel").Calling("LockClick"));
    WaitUntil("the lock", [] { return KzNetObjectManager::MainPlayer()->GetPropInt("LockStatus") == 1; });
    const Handle<PlayerEntity> self = EntityManager::MainPlayer();
    const Vec3 facing = self->Forward();
    // A third of the screen's width turns the view by a third of a half turn.
    Drag(In("NewCombatPanel").Named("touch"), Vec2(static_cast<float>(Window::Size().x) / 3, 0));
    RunSeconds(0.3);
    const Transform& camera = SceneManager::mainCamera()->GetTransform();
    const Vec3 look = Normalized(Vec3(camera.Forward().x, 0, camera.Forward().z));
    ASSERT_LT(glm::dot(look, facing), 0.7f) << "the camera has turned, and the prop has not";
    // Turned aside, the prop and its tag come under the stick, which fades, as does every control over them.
    RunSeconds(GiveWay::FadeTime);
    const Rect prop = Drawn(*self);
    const Rect tag = ScreenRectOf(Find(In("ModelTopPanel").Showing("LV.1 annie")));
    EXPECT_FALSE(Apart(ScreenRectOf(Find(In("NewCombatPanel").Named("stick"))), prop));
    int faded = 0;
    for (const char* panel : {"NewCombatPanel", "DualTouchPanel", "SkillPanel"})
        for (const Handle<GiveWay>& control :
             PanelManager::GetPanel(panel)->Owner().GetComponentsInChildren<GiveWay>()) {
            const Rect at = control->GetRect().ScreenRect();
            const bool over = !Apart(at, prop) || !Apart(at, tag);
            EXPECT_EQ(control->Alpha(), over ? control->Faded() : 1) << control->Owner().Path();
            faded += over ? 1 : 0;
        }
    EXPECT_GE(faded, 1);
    Picture("turned");

    Click(In("SkillPanel").Calling("PlayEggClick"));
    WaitUntil("the egg", [] {
        const Handle<BaseEntity> egg = EntityManager::GetClientEntity(NewCombatPanel::rubberid);
        return egg && egg->AvatarModel();
    });
    RunSeconds(2);
    const Handle<BaseEntity> egg = EntityManager::GetClientEntity(NewCombatPanel::rubberid);
    const Vec3 flown = egg->AvatarModel()->Position() - self->Position();
    EXPECT_GT(glm::dot(Normalized(Vec3(flown.x, 0, flown.z)), look), 0.95f);
    EXPECT_TRUE(OnScreen(egg->AvatarModel()->Position()));
    Picture("egg");
    const standin::Player& annie = Server().PlayerNamed("annie");
    EXPECT_NEAR(std::cos(annie.orient), look.x, 0.02f);
    EXPECT_NEAR(std::sin(annie.orient), look.z, 0.02f);

    standin::Player* other = nullptr;
    for (standin::Player* player : match.GetStage().Players())
        if (player != &annie && player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider))
            other = player;
    ASSERT_NE(other, nullptr);
    const float turnedTo = other->orient + 2;
    Server()->Dispatch(*other, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_REQUEST_MOVE),
                                                static_cast<int>(MovementMode::Run), other->position.x,
                                                other->position.y, other->position.z, turnedTo, true));
    Server()->Dispatch(*other, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_OPERATION),
                                                static_cast<int>(OPR_CUSTOMMSG_CLIENT_USE_SKILL), "5004"));
    WaitUntil("the other egg",
              [&] { return EntityManager::GetClientEntity(NewCombatPanel::rubberid) != egg; });
    KzNetObject& thrown = *EntityManager::GetClientEntity(NewCombatPanel::rubberid)->Netobject();
    EXPECT_NEAR(thrown.GetPropFloat("npcx"), std::cos(turnedTo), 0.01f);
    EXPECT_NEAR(thrown.GetPropFloat("npcz"), std::sin(turnedTo), 0.01f);
}

// Once the door opens a seeker walks out by the keys alone, and the camera stays clear of the cell's walls in
// either view. While the hiders hide, the seeker sees none of them.
TEST_F(journey, seeker_leaves_the_cell)
{
    for (const auto& [map, name] :
         {std::pair{Market, std::string("market")}, std::pair{Office, std::string("office")}}) {
        SCOPED_TRACE(name);
        HIDESEEK_PLAY_ON(PlayerType::Seeker, map);
        nextPhase("Get ready! Have a look around the map");
        nextPhase("You seek! The door opens once they have hidden");
        RunSeconds(1);
        for (const standin::Player* player : match.GetStage().Players()) {
            if (player->Int("RoomCamp") == static_cast<int>(PlayerType::Hider)) {
                EXPECT_FALSE(EntityManager::GetEntity(player->Id())->IsVisible()) << player->Name();
            }
        }
        Picture(name + "-hiding");

        const Vec3 door = Scene::Find("PoliceDoor")->GetTransform().Position();
        const Handle<PlayerEntity> self = EntityManager::MainPlayer();
        const auto walkOut = [&](const std::string& view) {
            KeyDown(Key::W);
            for (double walked = 0; self->Position().z < door.z + 1; walked += FrameTime) {
                ASSERT_LT(walked, 4) << "still in the cell, " << view;
                ASSERT_TRUE(CameraSeesPlayer()) << "the camera in a wall, " << view;
                RunFrames(1);
            }
            KeyUp(Key::W);
            Picture(name + "-out-" + view);
        };
        nextPhase("Find the hiders: get close and hit what looks odd");
        for (const standin::Player* player : match.GetStage().Players())
            EXPECT_TRUE(EntityManager::GetEntity(player->Id())->IsVisible()) << player->Name();
        RunSeconds(1);
        ASSERT_TRUE(CameraSeesPlayer());
        Picture(name + "-door");
        // Backed against the cell's back wall, the camera rises over the seeker rather than sit on the hat,
        // and rises by degrees rather than in leaps.
        KeyDown(Key::S);
        float leap = 0;
        Vec3 was = SceneManager::mainCamera()->GetTransform().Position();
        for (double walked = 0; walked < 2; walked += FrameTime) {
            RunFrames(1);
            const Vec3 now = SceneManager::mainCamera()->GetTransform().Position();
            leap = std::max(leap, glm::distance(now, was));
            was = now;
        }
        KeyUp(Key::S);
        EXPECT_LE(leap, 1.0f);
        RunSeconds(0.2);
        ASSERT_TRUE(CameraSeesPlayer());
        const Vec3 eyes = self->Position() + Vec3(0, 1.3f, 0);
        EXPECT_GE(glm::distance(SceneManager::mainCamera()->GetTransform().Position(), eyes), 1.5f);
        const Vec3 seen = SceneManager::mainCamera()->WorldToScreen(eyes);
        EXPECT_GT(seen.y, 0);
        EXPECT_LT(seen.y, static_cast<float>(Window::Size().y));
        Picture(name + "-back");
        walkOut("third-person");

        // A and D step aside; the view keeps its heading.
        for (const auto& [key, side] : {std::pair{Key::D, 1.0f}, std::pair{Key::A, -1.0f}}) {
            const Vec3 from = self->Position();
            const Vec3 right = SceneManager::mainCamera()->GetTransform().Right();
            const float yaw = SceneManager::mainCamera()->GetTransform().Euler().y;
            KeyDown(key);
            RunSeconds(0.4);
            KeyUp(key);
            EXPECT_GT(glm::dot(self->Position() - from, right) * side, 1);
            EXPECT_NEAR(SceneManager::mainCamera()->GetTransform().Euler().y, yaw, 0.1);
        }

        // A swing reaches what lies a couple of steps ahead.
        const Handle<Camera> camera = SceneManager::mainCamera();
        const Vec3 ahead =
            Normalized(Vec3(camera->GetTransform().Forward().x, 0, camera->GetTransform().Forward().z));
        ClickAt(Vec2(camera->WorldToScreen(self->Position() + ahead * 2.6f)));
        WaitUntil("the swing", [&] { return self->IsRun("attack"); });
        EXPECT_FALSE(IsTextShown("Too far away. Get closer!"));
        RunSeconds(1);

        // Back in by the keys, then out again in the first person.
        KeyDown(Key::S);
        RunSeconds(1.5);
        KeyUp(Key::S);
        ASSERT_LT(self->Position().z, door.z);
        Press(Key::V);
        walkOut("first-person");
        ForgetEverything();
    }
}

// A seeker held in the cell through the camp and the hiding is not idle, and the count starts with the hunt.
TEST_F(journey, seeker_waits_in_the_cell)
{
    HIDESEEK_PLAY(PlayerType::Seeker);
    WaitForText("Get ready! Have a look around the map", 15);
    WaitForText("You seek! The door opens once they have hidden", 15);
    WaitForText("Find the hiders: get close and hit what looks odd", 50);
    RunSeconds(NewCombatPanel::HangTime / 2);
    EXPECT_FALSE(PanelManager::IsOpen("HookHintPanel"));
    RunSeconds(NewCombatPanel::HangTime / 2 + 1);
    WaitForPanel("HookHintPanel");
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

    // A swing at what lies far away, out through the open door, only says so.
    const Handle<PlayerEntity> self = EntityManager::MainPlayer();
    const Handle<Camera> camera = SceneManager::mainCamera();
    const Vec3 ahead =
        Normalized(Vec3(camera->GetTransform().Forward().x, 0, camera->GetTransform().Forward().z));
    RunSeconds(1);
    ClickAt(Vec2(camera->WorldToScreen(self->Position() + ahead * 4.5f)));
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
    const auto blast = [&]() -> std::optional<Vec3> {
        for (const CustomParam& args : Server().Sent(CLIENT_CUSTOMMSG_OPERATION))
            if (args.GetInt(1) == static_cast<int>(OPR_CUSTOMMSG_GRENADE_EXPLOSION))
                return Vec3(args.GetFloat(2), args.GetFloat(3), args.GetFloat(4));
        return std::nullopt;
    };
    WaitUntil("the blast", [&] { return blast().has_value(); });
    // A few steps ahead, where the thrower sees it.
    EXPECT_LT(glm::distance(*blast(), self->Position()), 7) << glm::distance(*blast(), self->Position());

    // Dragging down to look at the floor is a swing too, and the wall in front takes it: a miss flashes red,
    // and says so.
    DragAt({640, 300}, {640, 150});
    WaitFor(In("NewCombatPanel").Named("injured").Showing("Missed! Nothing there"));
    Picture("miss");
    WaitUntil("the miss", [&] { return Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET).size() == 1; });
    EXPECT_EQ(Server().Sent(CLIENT_CUSTOMMSG_DAMAGE_TARGET).front().GetLong(1), 0);

    // A hider that stands just outside the cell's door is caught by a tap on it.
    standin::Player& near = *hiders.front();
    match.MoveTo(near, self->Position() + Vec3(ahead.z, 0, -ahead.x) * 0.7f + ahead * 1.8f);
    RunSeconds(0.5);
    const Handle<BaseEntity> target = EntityManager::GetEntity(near.Id());
    ASSERT_TRUE(target);
    // Its upper part, clear of the buttons' corner, where taps do not strike.
    ClickAt(Vec2(camera->WorldToScreen(target->Position() + Axis::Up * (target->EntitySize().y * 0.8f))));
    WaitUntil("the catch", [&] { return near.Int("Dead") != 0; });
    Picture("catch");

    // The scoreboard follows the catch. Its rows ask no friendship of the player or of a friend, and the
    // player's own row reports nobody.
    standin::Player& pal = near;
    Server()->GetTopic<standin::FriendTopic>().MakeFriends(ann, pal);
    Click(In("SkillPanel").Calling("OpenGameInfoClick"));
    if (IsShown(In("AdvertCardPanel").Showing("Skip")))
        Click(In("AdvertCardPanel").Showing("Skip"));
    WaitForPanel("GameInfoPanel");
    WaitForText("annie(LV.1)");
    WaitForText("Caught");
    const Locator board = In("GameInfoPanel");
    WaitFor(board.Row("Bot1(LV.1)"));
    const std::string palRow = fmt::format("{}(LV.{})", pal.Name(), pal.Int("Level"));
    EXPECT_FALSE(IsShown(board.Row("annie(LV.1)").Calling("AddLeftFriend")));
    EXPECT_FALSE(IsShown(board.Row("annie(LV.1)").Calling("LeftReportChat")));
    EXPECT_TRUE(IsShown(board.Row("Bot1(LV.1)").Calling("AddLeftFriend")));
    EXPECT_FALSE(IsShown(board.Row(palRow).Calling("AddRightFriend")));
    EXPECT_TRUE(IsShown(board.Row(palRow).Calling("RightReportChat")));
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
    EXPECT_FALSE(IsShown(In("SettlePanel").Row("annie(LV.1)").Calling("AddLeftFriend")));
    EXPECT_FALSE(IsShown(In("SettlePanel").Row(palRow).Calling("AddRightFriend")));
    EXPECT_TRUE(IsShown(In("SettlePanel").Row("Bot1(LV.1)").Calling("AddLeftFriend")));
    RunSeconds(1);
    Picture("settlement");

    // The grenade left over stays in the tool box, and the match's buttons no longer listen to it.
    Click(In("SettlePanel").Calling("ExitClick"));
    WaitUntil("the lobby", [] { return PanelManager::IsOpen("HobbyPanel"); });
    ASSERT_TRUE(grenade());
    EXPECT_EQ(grenade()->PropertyChangeCount(), listeners - 1);
}

// The idle warning finds a hider who leaves the keys alone without locking in place. Caught by a seeker, the
// player floats as a ghost and may watch a team-mate, for as long as the match lasts.
TEST_F(journey, caught)
{
    HIDESEEK_PLAY(PlayerType::Hider);
    nextPhase("Get ready! Have a look around the map");
    nextPhase("You hide! Find a good spot and lock in place");
    nextPhase("Hiders win by staying unfound until time is up");
    RunSeconds(NewCombatPanel::HangTime + 1);
    WaitForPanel("HookHintPanel");
    Picture("idle");
    Click(In("HookHintPanel").Showing("I'm here"));
    WaitForGone(In("HookHintPanel"));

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
    // The match's buttons made anew, as on a return to the match, are a ghost's.
    PanelManager::DestroyPanel("SkillPanel");
    PanelManager::OpenPanel("SkillPanel");
    WaitFor(In("SkillPanel").Calling("LookOtherClick"));
    EXPECT_FALSE(IsShown(In("SkillPanel").Calling("PlayWhistleClick")));

    // A ghost who only watches is not idle.
    RunSeconds(NewCombatPanel::HangTime + 1);
    EXPECT_FALSE(PanelManager::IsOpen("HookHintPanel"));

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
    standin::Match& match = StartMatch({&Server().PlayerNamed("annie"), &mallory}, PlayerType::Hider);
    PlayToTheHunt(match);
    WaitForText("The hunt is on!");
    WaitForText("LV.1 <color=#FF0000>Mallory</color>");
    // The tag names the guild by the word for it that the match uses, which need not be the lobby's.
    std::vector<std::string> foxTag;
    for (const std::string& guild : WordingsOf("Guild"))
        foxTag.push_back("[" + guild + "]<color=#00FF00>Fox</color>");
    WaitUntil("Mallory's guild", [&] { return IsAnyShown(foxTag); });
    Server()->Dispatch(mallory, *CustomParam::Of(static_cast<int>(CLIENT_CUSTOMMSG_CHAT),
                                                 static_cast<int>(CHATTYPE_SCENE), 0, "found you"));
    // A queue's match: the other side's words are hidden, not its names.
    WaitForText("<color=#00FF00>Fox</color>·<color=#FF0000>Mallory</color>:" +
                WordingOf("(the other side is talking)"));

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

    // The scoreboard offers friendship to strangers, not to a friend.
    ann.AddRow("friend_rec", mallory.Name(), mallory.Guid(), 1, 1, std::int64_t{0}, 1, std::string(), 0,
               std::string());
    // The scoreboard of a match still played shows no advert, which the match's clock would run on under.
    Click(In("SkillPanel").Calling("OpenGameInfoClick"));
    RunFrames(2);
    EXPECT_FALSE(PanelManager::IsOpen("AdvertCardPanel"));
    WaitForText("<color=#FF0000>Mallory</color>(LV.1)");
    EXPECT_THAT(TextOf(In("GameInfoPanel").Row("<color=#FF0000>Mallory</color>(LV.1)").Named("teamname")),
                testing::AnyOfArray(foxTag));
    EXPECT_FALSE(IsShown(In("GameInfoPanel").Row("<color=#FF0000>Mallory</color>(LV.1)").Named("addfriend")));
    EXPECT_TRUE(IsShown(In("GameInfoPanel").Row(others[0]->Name() + "(LV.1)").Named("addfriend")));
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
    WaitForText("Back in {0}s", {"8"});
    RunSeconds(2.5);
    WaitForText("Back in {0}s", {"6"});
    Picture("settlement");
}

} // namespace
} // namespace tests
