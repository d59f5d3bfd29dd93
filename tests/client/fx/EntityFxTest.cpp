/*
 * Tests what hangs on an entity's model: previews drawn into textures, animation events with their
 * sounds, effects and their budget, outlines and the scene's blur. A preview builds a client
 * entity on a copy of a replicated object, and changes of the source flow to that copy until the
 * preview is disposed. Previews, cameras and the main player's id live in static managers, so
 * requests made earlier in a test affect later ones. Models load over several frames, which is why
 * the helpers wait before pixels are read.
 */
#include "client/core/GameEventManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/fx/camera/ImageEffect.h"
#include "client/fx/model/AnimationEvent.h"
#include "client/fx/preview/NetObjectRenderObject.h"
#include "client/fx/preview/RenderRotation.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/fx/preview/UIModelCamera.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/input/PointerHandlers.h"
#include "tests/client/fx/FxStage.h"
#include "tests/client/world/WorldTest.h"

#include <numbers>

namespace tests {
namespace {

using testing::ElementsAre;

constexpr std::int64_t Me = 5;
constexpr std::int64_t Other = 6;
constexpr auto High = EffectRuntimeQuality::High;
// Normal priority, 1600 ms.
constexpr int Blast = 5000005;
constexpr int FootstepSound = 310030;
constexpr int AttackSound = 310013;

// Effects, sounds and previews of the entities of replicated objects, drawn into a window.
class EntityFxTest : public FxStageOn<WorldTest> {
protected:
    // Makes id 5 the local player for the whole test. A preview of that player has a copy of its
    // object, yet does not count as the main player.
    EntityFxTest() { KzNetObjectManager::SetMainPlayerID(Me); }

    // A player's object as the server sends it, with its entity.
    Handle<PlayerEntity> AddPlayer(std::int64_t id, int camp, const char* model)
    {
        const Handle<PlayerEntity> player = Add(MakeObject(id, 0,
                                                           {{"RoomCamp", Param(camp)},
                                                            {"RoleKey", Param(1)},
                                                            {"ModelName", Param(model)},
                                                            {"Weapon", Param("Weapon_Mallet")}}))
                                                .As<PlayerEntity>();
        // The tests use the model at once, so the player is handed out only when its entity is
        // ready.
        RunUntilReady(player);
        return player;
    }

    static Handle<BaseEntity> EntityOf(const RenderTextureManager::Preview& preview)
    {
        // The cast is to a reference, so a preview of another kind throws instead of giving a null
        // entity.
        return dynamic_cast<NetObjectRenderObject&>(*preview).Entity();
    }

    void WaitUntilDone(const RenderObject& preview)
    {
        // Waits at most 300 frames. A failed assertion leaves just this helper, and the calling
        // test goes on. The last frame lets the finished model be drawn before pixels are read.
        for (int frame = 0; frame < 300 && !preview.IsDone(); ++frame)
            RunFrames();
        ASSERT_TRUE(preview.IsDone());
        RunFrames();
    }

    // The panel of the previews, on a screen a quarter the size of its layout; its raw image "one" stands at
    // (90, 60) to (240, 210).
    Object& OpenShowcase()
    {
        // The pixel ranges used in the tests hold for this window size, so it is set before the
        // panel is opened.
        Window::Get().Resize({480, 270});
        m_panel = PanelManager::OpenPanel("ShowcasePanel");
        RunFrames();
        return *m_panel->Owner().Find("one");
    }

    // Whether a change of the source still reaches the copy.
    static bool Follows(KzNetObject& source, KzNetObject& copy)
    {
        // The added sign makes the value new on each call, so a copy that is cut off stays behind.
        // The source keeps the longer text, which later checks of its weapon must allow for.
        source.SetPropString("Weapon", source.GetPropString("Weapon") + "+");
        return copy.GetPropString("Weapon") == source.GetPropString("Weapon");
    }

    Handle<UIBase> m_panel;
};

TEST_F(EntityFxTest, APlayersAvatarIsACopyThatShowsInAPanelAndFollowsItsObject)
{
    const Handle<PlayerEntity> me = AddPlayer(Me, 1, "Role_PoliceMan");
    const std::shared_ptr<KzNetObject> source = me->Netobject();
    // Set before the preview is made, to show what the copy leaves out: mount, pet, death and
    // buffs. The shortcut row is there to show that other records do come across.
    source->SetPropInt("MountFacadeState", 3);
    source->SetPropBool("PetMovement", true);
    source->SetPropByte("Dead", 1);
    source->AddRecordRow("buffer_rec", 0, {Param(7)});
    source->AddRecordRow("ShortcutRec", 0, {Param(3)});
    Object& widget = OpenShowcase();
    // The panel itself must draw nothing coloured, or the counts below would not measure the
    // avatar.
    EXPECT_EQ(Coloured(Capture(), {0, 0}, {480, 270}), 0);

    const auto preview = RenderTextureManager::RenderPlayerEntity(*source);
    EXPECT_EQ(preview->key, std::to_string(Me)) << "config id 0 keys by object id";
    EXPECT_EQ(preview->netObject, source);
    EXPECT_EQ(preview->renderCamera,
              RenderTextureManager::RenderRoot()->Find("playerRender")->GetComponent<Camera>());
    auto& rotation = widget.AddComponent<RenderRotation>();
    rotation.SetRenderObject(preview);
    WaitUntilDone(*preview);

    const Handle<BaseEntity> avatar = EntityOf(preview);
    ASSERT_TRUE(avatar && avatar->AvatarModel());
    EXPECT_TRUE(avatar->isRender);
    EXPECT_NE(avatar, me.As<BaseEntity>());
    EXPECT_EQ(avatar->Owner().Parent(), &preview->uiModelCam->Owner());
    // The avatar is made from the local player's object, so nothing but its being a client entity
    // keeps it from passing as the main player.
    EXPECT_FALSE(EntityManager::IsMainPlayer(avatar)) << "a client entity";
    EXPECT_TRUE(EntityManager::IsMainPlayer(me));
    const std::shared_ptr<KzNetObject> copy = preview->NetObj();
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->ConfigID(), 0);
    EXPECT_EQ(copy->GetPropString("ModelName"), "Role_PoliceMan");
    EXPECT_EQ(copy->GetPropInt("MountFacadeState"), 0);
    EXPECT_FALSE(copy->GetPropBool("PetMovement"));
    EXPECT_EQ(copy->GetPropByte("Dead"), 0);
    EXPECT_TRUE(copy->GetPropBool("Render"));
    EXPECT_EQ(copy->GetRecordRowNum("ShortcutRec"), 1);
    EXPECT_EQ(copy->GetRecordRowNum("buffer_rec"), 0) << "no buffs";

    const Bitmap front = Capture();
    Save(front, "avatar");
    EXPECT_GT(Coloured(front, {100, 60}, {240, 210}), 1500);
    // The raw image ends at x = 240, so the right half of the window must stay empty.
    EXPECT_EQ(Coloured(front, {240, 0}, {480, 270}), 0);
    EXPECT_EQ(widget.GetComponent<RawImage>()->GetTexture(), preview->renderCamera->Target());

    // Turned by a drag, in radians a pixel, smoothly.
    const float facing = avatar->Orient();
    // A drag of 150 pixels at 0.01 radians a pixel asks for 1.5 radians; the second that runs
    // afterwards gives the smoothing time to arrive.
    rotation.speed = 0.01f;
    PointerEventData drag;
    drag.delta.x = 150;
    rotation.OnDrag(drag);
    RunSeconds(1);
    // The remainder brings the difference into the range from -pi to pi, so a facing that has
    // wrapped by a full turn still counts as equal.
    EXPECT_NEAR(std::remainder(avatar->Orient() - facing - 1.5f, 2 * std::numbers::pi_v<float>), 0, 0.02f);
    Save(Capture(), "avatar-turned");
    // Framed by its height h: h x 1.5458 before the camera and h / 2 below it, where it stays.
    const Vec3 offset = avatar->Position() - preview->uiModelCam->GetTransform().Position();
    EXPECT_NEAR(offset.x, 0, 1e-3f);
    EXPECT_NEAR(offset.z / -offset.y, 2 * 1.5458015f, 1e-3f);
    EXPECT_FALSE(std::ranges::equal(Capture().Pixels(), front.Pixels()));

    // The copy follows what the avatar wears, but stays alive and on foot.
    source->SetPropString("Weapon", "Weapon_Baton");
    source->SetPropInt("MountFacadeState", 4);
    // Death is changed twice so that the source really passes through a new value each time; the
    // copy must ignore both changes.
    source->SetPropByte("Dead", 0);
    source->SetPropByte("Dead", 2);
    EXPECT_EQ(copy->GetPropString("Weapon"), "Weapon_Baton");
    EXPECT_EQ(copy->GetPropInt("MountFacadeState"), 0);
    EXPECT_EQ(copy->GetPropByte("Dead"), 0);
    // While hidden, it does not follow at all.
    avatar->Owner().SetActive(false);
    source->SetPropString("Weapon", "Weapon_Mallet");
    EXPECT_EQ(copy->GetPropString("Weapon"), "Weapon_Baton");
    avatar->Owner().SetActive(true);

    // Another outfit takes the place of the model, and keeps the light of the preview.
    const auto lit = [&] {
        // An avatar without renderers must count as unlit, since all_of over an empty range would
        // be true.
        return !avatar->Renderers().empty() && std::ranges::all_of(avatar->Renderers(), [](const auto& r) {
            return std::ranges::all_of(r->Materials(),
                                       [](const auto& m) { return m->HasKeyword("PER_OBJECT_LIGHTING"); });
        });
    };
    EXPECT_TRUE(lit());
    // Notes the old model, because the new one loads over some frames and the loop below ends when
    // the avatar holds a different one.
    const Handle<Transform> outfit = avatar->AvatarModel();
    source->SetPropString("ModelName", "Role_PoliceWoman");
    for (int frame = 0; frame < 300 && avatar->AvatarModel() == outfit; ++frame)
        RunFrames();
    ASSERT_EQ(avatar->AvatarModel()->Owner().Name(), "Role_PoliceWoman");
    EXPECT_TRUE(lit());

    // A second request for the same object returns the running preview instead of building another
    // avatar.
    EXPECT_EQ(RenderTextureManager::RenderPlayerEntity(*source), preview) << "asked again, only placed again";
    EXPECT_TRUE(Follows(*source, *copy));
    preview->Dispose();
    // The test still owns the copy, so it can tell that disposing has cut the link to the source,
    // beyond merely dropping the preview's own reference.
    EXPECT_FALSE(Follows(*source, *copy));
    RunFrames();
    EXPECT_FALSE(avatar);
    EXPECT_FALSE(preview->NetObj());
}

TEST_F(EntityFxTest, AHiddenAvatarExpiresAndIsMadeAnewWhenAskedForAgain)
{
    // These objects are not added to the world; a preview needs only the replicated data to build
    // an entity of its own.
    const auto mine = MakeObject(
        Me, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_PoliceMan")}});
    const auto other = MakeObject(
        Other, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_Detective")}});
    const auto first = RenderTextureManager::RenderNpcEntity(*mine, Vec3(0), Vec3(0), true);
    WaitUntilDone(*first);
    const Handle<BaseEntity> firstAvatar = EntityOf(first);
    // Held here so that the link to the source can be tested after the preview itself has gone.
    const std::shared_ptr<KzNetObject> firstCopy = first->NetObj();

    // Another on the same camera hides the first, whose half-minute then runs.
    const auto second = RenderTextureManager::RenderNpcEntity(*other, Vec3(0), Vec3(0), true);
    EXPECT_EQ(firstAvatar->Owner().Layer(), EntityManager::HideLayer());
    WaitUntilDone(*second);
    // The two waits stand on either side of the half-minute: the hidden avatar is still there
    // after 29 s and gone after 31.
    RunSeconds(29);
    EXPECT_TRUE(firstAvatar);
    RunSeconds(2);
    EXPECT_FALSE(firstAvatar) << "disposed with its entity";
    EXPECT_FALSE(Follows(*mine, *firstCopy));

    // A reset forgets the current one, which stays in view.
    const auto again = RenderTextureManager::RenderNpcEntity(*mine, true);
    EXPECT_NE(again, first);
    EXPECT_NE(EntityOf(second)->Owner().Layer(), EntityManager::HideLayer());
    WaitUntilDone(*again);
    EXPECT_TRUE(EntityOf(again)->AvatarModel()->Owner().IsActiveInHierarchy());
    EXPECT_NE(EntityOf(again)->Owner().Layer(), EntityManager::HideLayer());

    // A robot is made anew each time.
    other->SetPropInt("RobotFlag", 2);
    // The same object was shown before and would be found again by its key; the robot flag forces
    // a new preview, and the earlier one is disposed when it is replaced.
    const auto robot = RenderTextureManager::RenderNpcEntity(*other, Vec3(0), Vec3(0), true);
    EXPECT_NE(robot, second);
    const std::shared_ptr<KzNetObject> robotCopy = robot->NetObj();
    EXPECT_NE(RenderTextureManager::RenderNpcEntity(*other, Vec3(0), Vec3(0), true), robot);
    EXPECT_FALSE(robot->NetObj()) << "the one it replaced is disposed";
    EXPECT_FALSE(Follows(*other, *robotCopy));

    // Several owners let go of the same things at scene exit.
    const Handle<BaseEntity> lastAvatar = EntityOf(again);
    const std::shared_ptr<KzNetObject> lastCopy = again->NetObj();
    // Disposing twice, disposing a preview that has already expired and raising the exit event
    // twice must do no harm, since the avatar may already be gone in each case.
    again->Dispose();
    again->Dispose();
    first->Dispose();
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    RunFrames();
    EXPECT_FALSE(lastAvatar);
    EXPECT_FALSE(Follows(*mine, *lastCopy));
    // No client entity may be left behind, including those of the robots and of the preview that
    // the reset forgot.
    EXPECT_TRUE(EntityManager::clientEntityMap().Entities().empty());
}

TEST_F(EntityFxTest, AGridGivesEachAvatarACameraAndATextureOfItsOwn)
{
    const auto mine = MakeObject(
        Me, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_PoliceMan")}});
    const auto other = MakeObject(
        Other, 0, {{"RoomCamp", Param(1)}, {"RoleKey", Param(1)}, {"ModelName", Param("Role_Detective")}});
    const auto first =
        RenderTextureManager::RenderMultiEntity(*mine, Vec3(0), Vec3(0), "grid", true, false, 0);
    const auto second =
        RenderTextureManager::RenderMultiEntity(*other, Vec3(0), Vec3(0), "grid", true, true, 10);
    // Each new camera stands 30 units above the one before, which keeps the avatars out of each
    // other's view.
    EXPECT_EQ(first->uiModelCam->GetTransform().Position(), Vec3(30, 60, 1000));
    EXPECT_EQ(second->uiModelCam->GetTransform().Position(), Vec3(30, 90, 1000));
    // Asking again with the same object and group gives the same preview and does not use up
    // another camera place.
    EXPECT_EQ(RenderTextureManager::RenderMultiEntity(*mine, Vec3(0), Vec3(0), "grid", true, false, 0),
              first);
    EXPECT_EQ(RenderTextureManager::FindRender(std::to_string(Me)), first);
    WaitUntilDone(*first);
    WaitUntilDone(*second);

    const auto texture = [](const RenderTextureManager::Preview& preview) {
        return preview->renderCamera->Target();
    };
    ASSERT_TRUE(texture(first) && texture(second));
    // The two requests differ in their last two arguments, and the second one gets a texture of
    // twice the side.
    EXPECT_EQ(texture(first)->Size(), IVec2(256));
    EXPECT_EQ(texture(second)->Size(), IVec2(512));
    for (const auto& preview : {first, second}) {
        const Bitmap picture = texture(preview)->Read();
        Save(picture, fmt::format("grid-{}", preview->key));
        const IVec2 size = picture.Size();
        // At least a fortieth of the whole picture must be coloured within its middle half: about
        // 1,638 pixels for the texture of 256 and 6,553 for that of 512.
        EXPECT_GT(Coloured(picture, size / 4, size * 3 / 4), size.x * size.y / 40) << preview->key;
        // Zero alpha in the corner lets the panel behind show through around the avatar.
        EXPECT_EQ(picture.At(0, 0).a, 0) << "clear around the model";
    }
    // Each camera sees only its own avatar.
    EXPECT_NE(EntityOf(first)->AvatarModel()->Owner().Name(),
              EntityOf(second)->AvatarModel()->Owner().Name());

    // Put away, they run out; asked for again, one is made anew, on a camera of its own.
    const Handle<BaseEntity> firstAvatar = EntityOf(first);
    // A handle does not keep its target alive, so it turns false when the render object is
    // destroyed.
    const Handle<RenderObject> expired = first.get();
    RenderTextureManager::HideMultiRender();
    // One second more than the half-minute after which a hidden preview is disposed.
    RunSeconds(31);
    EXPECT_FALSE(firstAvatar);
    EXPECT_FALSE(expired) << "no longer its camera's";
    EXPECT_FALSE(RenderTextureManager::FindRender(std::to_string(Me)));
    const auto again =
        RenderTextureManager::RenderMultiEntity(*mine, Vec3(0), Vec3(0), "grid", true, false, 0);
    EXPECT_NE(again, first);
    // The expired preview's place at 60 is not given out again; the count simply goes on to 120.
    EXPECT_EQ(again->uiModelCam->GetTransform().Position(), Vec3(30, 120, 1000));
    WaitUntilDone(*again);
    EXPECT_EQ(RenderTextureManager::FindRender(std::to_string(Me)), again);

    const Handle<BaseEntity> againAvatar = EntityOf(again);
    // Clearing the group, then everything, then disposing the preview by hand releases the same
    // things three times over, which must be harmless.
    RenderTextureManager::ClearMultiRender("grid");
    RenderTextureManager::ClearMultiRender();
    again->Dispose();
    RunFrames();
    EXPECT_FALSE(againAvatar);
    EXPECT_FALSE(RenderTextureManager::FindRender(std::to_string(Me)));
}

// The events of the clips of a seeker's model: the swing's end counts only for the local player.
TEST_F(EntityFxTest, TheEventsOfAModelPlayItsSoundsAndOnlyTheLocalSwingTellsTheBus)
{
    // Collects the events raised on the bus. Reading it also has to empty it, since the later
    // cases expect nothing after the first two have recorded theirs.
    EventLog ended{GameEventTypes::AttackEnd};
    const Handle<PlayerEntity> me = AddPlayer(Me, 1, "Role_PoliceMan");
    const Handle<PlayerEntity> other = AddPlayer(Other, 1, "Role_Detective");
    const auto preview = RenderTextureManager::RenderPlayerEntity(*me->Netobject());
    WaitUntilDone(*preview);
    // The preview shares the local player's data but is a client entity, so its swing must stay
    // silent on the bus.
    const Handle<BaseEntity> copy = EntityOf(preview);

    // A first-person seeker does not see its own body, and no camera draws the hidden layer.
    m_camera->SetCullingMask(LayerMask::All().Without(EntityManager::HideLayer()));
    const struct {
        const char* name;
        Handle<BaseEntity> player;
        bool hidden;
        std::vector<std::string> events;
    } cases[] = {{"me", me, false, {"98"}},
                 {"me, unseen", me, true, {"98"}},
                 {"another", other, false, {}},
                 {"my preview", copy, false, {}}};
    for (const auto& c : cases) {
        c.player->SetVisible(!c.hidden);
        c.player->CrossFade("attack");
        // Long enough for the swing to reach the event at its end before the log is read.
        RunSeconds(1.5);
        EXPECT_EQ(ended.Take(), c.events) << c.name;
    }
}

TEST_F(EntityFxTest, FootstepsStartOnceAndFadeWhileTheSwingRestartsItsOwnSound)
{
    const Handle<PlayerEntity> me = AddPlayer(Me, 1, "Role_PoliceMan");
    auto& events = *me->AvatarModel()->GetComponent<AnimationEvent>();
    // Calls the event methods directly, so the timing does not depend on the clip.
    events.Run();
    const Handle<AudioObject> footsteps = AudioManager::Find(FootstepSound);
    ASSERT_TRUE(footsteps);
    RunFrames();
    // Repeated calls, two of them in one frame, must keep the footsteps already running and not
    // start a second sound.
    events.Run();
    events.Run();
    RunFrames();
    EXPECT_EQ(AudioManager::Find(FootstepSound), footsteps);
    events.Idle();
    // A fading sound no longer counts as playing but stays listed; 0.3 s later it has left the
    // list as well.
    EXPECT_FALSE(footsteps->IsPlay()) << "fading out";
    RunSeconds(0.3);
    EXPECT_FALSE(AudioManager::Find(FootstepSound));

    events.Attack();
    const Handle<AudioObject> swing = AudioManager::Find(AttackSound);
    ASSERT_TRUE(swing);
    // No frame runs between the stop and the next swing, so the stopped sound is still listed and
    // is restarted in place.
    swing->StopImmediate();
    events.Attack();
    EXPECT_EQ(AudioManager::Find(AttackSound), swing) << "the listed one starts again";
    EXPECT_FALSE(swing->Expired());

    // The death event of the clip writes a flag to the replicated object, where other code can
    // read it.
    events.Dead();
    EXPECT_TRUE(me->Netobject()->GetPropBool("CustomGhost"));
}

// The main player's own effects pass over a full budget; a preview of it is not the main player.
TEST_F(EntityFxTest, OnlyTheMainPlayersEffectsPassOverTheBudget)
{
    const Handle<PlayerEntity> me = AddPlayer(Me, 1, "Role_PoliceMan");
    const Handle<PlayerEntity> other = AddPlayer(Other, 1, "Role_Detective");
    const auto preview = RenderTextureManager::RenderPlayerEntity(*me->Netobject());
    WaitUntilDone(*preview);
    EffectManager::SetMaxEffectCount(2);
    const auto play = [](Handle<BaseEntity> sender) {
        return EffectManager::Play(Blast, sender, Vec3(0), Quat(), High);
    };
    // One effect of another player and one without a sender fill the budget of two.
    EXPECT_TRUE(play(other));
    EXPECT_TRUE(play(nullptr));

    const struct {
        const char* name;
        Handle<BaseEntity> sender;
        bool admitted;
    } cases[] = {{"nobody", nullptr, false},
                 {"another", other, false},
                 {"my preview", EntityOf(preview), false},
                 {"me", me, true},
                 {"me again", me, true}};
    // No frame runs in this loop, so no effect can expire and make room; an admitted one is let in
    // because of its sender alone.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<bool>(play(c.sender)), c.admitted) << c.name;
    // The main player's two are counted apart, and they come on top of the two that filled the
    // budget, which makes four.
    EXPECT_EQ(EffectManager::MainPlayerEffectCount(), 2);
    EXPECT_EQ(EffectManager::EffectCount(), 4);
}

// A hider's prop, seen from the front and close.
TEST_F(EntityFxTest, AnOutlinedHiderIsRimmedInTheOutlinesColour)
{
    Window::Get().Resize({640, 400});
    m_camera->SetOrthographicSize(1);
    m_camera->GetTransform().SetPosition({0, 0.4f, -10});
    const Handle<PlayerEntity> hider = AddPlayer(Other, 2, "Office_Box");
    RunFrames();
    // Taken before the outline is added, this picture tells the prop's own pixels from the
    // background.
    const Bitmap plain = Capture();
    ASSERT_GT(Coloured(plain, {0, 0}, {640, 400}), 1000);

    // Added twice on purpose: the highlight material must appear once, and a single removal must
    // undo it.
    hider->AddOutLine();
    hider->AddOutLine();
    const auto& materials = hider->AvatarModel()->Owner().GetComponentInChildren<MeshRenderer>()->Materials();
    EXPECT_EQ(std::ranges::count_if(materials, [](const auto& m) { return m->Name() == "hightlight"; }), 1);
    RunFrames();
    const Bitmap rimmed = Capture();
    Save(rimmed, "outlined-hider");
    int rim = 0;
    int covered = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x) {
            const Pixel before = plain.At(x, y);
            const Pixel after = rimmed.At(x, y);
            // A pixel that was not black belongs to the prop and counts as covered if it changed
            // at all. A black one counts as rim if it is now strong in red and green and weaker in
            // blue.
            if (before.r + before.g + before.b > 0)
                covered += before != after ? 1 : 0;
            else if (after.r > 200 && after.g > 180 && after.b < 140)
                ++rim;
        }
    EXPECT_GT(rim, 200) << "a rim of the outline's yellow round the prop";
    // A few changed pixels are allowed along the edge of the prop, where the rim meets it.
    EXPECT_LT(covered, 50) << "the prop itself keeps its look";

    hider->RemoveOutLine();
    RunFrames();
    // Removal must give back the first picture to the pixel, so no material or setting may be left
    // changed.
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), plain.Pixels()));
}

// Panels ask the scene for the blur; its main camera carries it out.
TEST_F(EntityFxTest, TheScenesBlurReachesItsMainCamera)
{
    AddCube({-3, 0, 0}, MakeMaterial(Color::White)).GetTransform().SetLocalScale(Vec3(4));
    // Asking for no blur must not attach the component, so a scene that does not use the effect
    // does not pay for it.
    SceneManager::SetEffectValue(0);
    RunFrames();
    const Bitmap sharp = Capture();
    EXPECT_FALSE(m_camera->Owner().GetComponent<ImageEffect>()) << "no cost until asked for";
    EXPECT_EQ(CountPixels(sharp, Color::White), 1600);

    SceneManager::SetEffectValue(1);
    RunFrames();
    EXPECT_LT(CountPixels(Capture(), Color::White), 800);
    // The cube ends at x = -1, so light at -0.6 can only have come from the blur.
    EXPECT_GT(PixelAt({-0.6f, 0, 0}).r, 20);

    SceneManager::SetEffectValue(0);
    RunFrames();
    // Back at zero the picture must match exactly, even though the component has been in use by
    // now.
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), sharp.Pixels()));
}

} // namespace
} // namespace tests
