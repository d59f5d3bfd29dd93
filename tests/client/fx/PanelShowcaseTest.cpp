/*
 * Opens a panel in an offscreen window and checks how model previews and effects behave in it, by
 * counting coloured pixels in captures, comparing pictures, and reading sorting orders, active
 * flags and animation states. The fixture loads the tables and opens the panel before each test. A
 * test then binds a preview to a widget through RenderRotation, or gets a UIEffectBehaviour for a
 * place, and runs frames or seconds before it looks, because loading, expiry and playback advance
 * with them. Previews come from RenderTextureManager, which hands out the same one again until it
 * expires. The last test replaces them with a hand-made preview and animator, so that it can
 * follow the states alone.
 */
#include "client/core/GameEventManager.h"
#include "client/fx/UIEffectManager.h"
#include "client/fx/preview/PrefabRenderObject.h"
#include "client/fx/preview/RenderRotation.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/fx/preview/UIModelCamera.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/UIEffectBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "tests/client/fx/FxStage.h"
#include "tests/support/Tables.h"

#include <set>

namespace tests {
namespace {

constexpr const char* Gnome = "Market_Gnome";
constexpr const char* GnomeBundle = "models/role_market_gnome.bundle";
constexpr const char* Hen = "Market_Hen";
constexpr const char* HenBundle = "models/role_market_hen.bundle";
constexpr int Lottery = 5000001;

// tests/content/panels/ShowcasePanel.xml, on a screen a quarter the size of the layout. Its white sheet
// covers from (90, 35) to (390, 235); the places for effects are centred on its right edge.
class PanelShowcaseTest : public FxStage {
protected:
    PanelShowcaseTest()
    {
        LoadTables();
        // The base class has made the window 160 by 100. The rectangles in these tests are counted
        // in 480 by 270, so the size has to change before the panel opens.
        Window::Get().Resize({480, 270});
        m_panel = PanelManager::OpenPanel("ShowcasePanel");
        RunFrames();
    }

    // Looks through m_panel on each call, so it follows a reopened panel. The result is
    // dereferenced unchecked: the name must exist in the panel.
    Object& Widget(std::string_view name) const { return *m_panel->Owner().Find(name); }

    // Gives up quietly after 30 rounds, so the caller has to check the preview itself.
    void WaitUntilDone(const RenderObject& preview)
    {
        for (int frame = 0; frame < 30 && !preview.IsDone(); ++frame)
            RunFrames();
    }

    // A test that closes and reopens the panel must assign this anew before it calls Widget.
    Handle<UIBase> m_panel;
};

TEST_F(PanelShowcaseTest, APreviewShowsItsModelInAPanelTurnsWhenDraggedAndRendersOnlyWhileShown)
{
    auto& widget = Widget("one").AddComponent<RenderRotation>();
    widget.speed = 2;
    const auto preview =
        RenderTextureManager::RenderPrefab(GnomeBundle, Gnome, Vec3(0), Vec3(0), 30, true, false);
    RunFrames(3);
    ASSERT_TRUE(preview->IsDone());
    EXPECT_EQ(Coloured(Capture(), {0, 0}, {480, 270}), 0) << "nothing is bound yet";

    widget.SetRenderObject(preview);
    RunFrames();
    const Bitmap front = Capture();
    Save(front, "preview");
    // The rectangle holds 140 by 150 = 21000 pixels of the sheet's left part, so the model must
    // fill about a tenth of it. The right half of the screen must stay free of colour.
    const int model = Coloured(front, {100, 60}, {240, 210});
    EXPECT_GT(model, 2000);
    EXPECT_EQ(Coloured(front, {240, 0}, {480, 270}), 0);
    EXPECT_EQ(Widget("one").GetComponent<RawImage>()->GetTexture(), preview->renderCamera->Target());

    PointerEventData drag;
    drag.delta.x = 45;
    widget.OnDrag(drag);
    RunFrames();
    const Bitmap turned = Capture();
    Save(turned, "preview-turned");
    EXPECT_FALSE(std::ranges::equal(turned.Pixels(), front.Pixels()));

    // Hidden, the widget stops the renders; the texture keeps the last picture.
    Widget("one").SetActive(false);
    // Deactivating the widget reaches the preview at once, without a frame in between.
    EXPECT_FALSE(preview->active);
    // This drag arrives while hidden. The capture right after showing still equals the old
    // picture, since no frame has run; the one after RunFrames has the new turn. A RunFrames
    // before the first comparison would break it.
    widget.OnDrag(drag);
    RunFrames();
    Widget("one").SetActive(true);
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), turned.Pixels()));
    RunFrames();
    EXPECT_FALSE(std::ranges::equal(Capture().Pixels(), turned.Pixels()));
}

TEST_F(PanelShowcaseTest, AFixedCameraKeepsAHiddenPreviewForHalfAMinute)
{
    const auto gnome = RenderTextureManager::RenderPrefab(GnomeBundle, Gnome);
    // Asking twice for the same model gives the same preview, not a second one.
    EXPECT_EQ(RenderTextureManager::RenderPrefab(GnomeBundle, Gnome), gnome);
    RunFrames(3);
    const auto hen = RenderTextureManager::RenderPrefab(HenBundle, Hen);
    // The shared pointer gnome keeps the memory until the end of the test, so this handle can go
    // false below through disposal alone, not through the last owner letting go. It also keeps the
    // address taken, which makes the later comparison with a new preview reliable.
    const Handle<RenderObject> hidden = gnome.get();
    // The hen took the camera, so the gnome has been hidden for 29 seconds, one short of the
    // limit. Asking for it again ends that wait; the hen then hides it anew, and 31 seconds from
    // there are too many. The hen, shown all that time, keeps its model.
    RunSeconds(29);
    EXPECT_EQ(RenderTextureManager::RenderPrefab(GnomeBundle, Gnome), gnome) << "shown again, it lives on";
    RenderTextureManager::RenderPrefab(HenBundle, Hen);
    RunSeconds(31);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(dynamic_cast<PrefabRenderObject&>(*hen).RenderModel());

    const auto again = RenderTextureManager::RenderPrefab(GnomeBundle, Gnome);
    EXPECT_NE(again, gnome);
    WaitUntilDone(*again);
    EXPECT_TRUE(dynamic_cast<PrefabRenderObject&>(*again).RenderModel()->Owner().IsActiveSelf());
}

TEST_F(PanelShowcaseTest, AGridsPreviewThatExpiredIsMadeAgainWhenAskedFor)
{
    const auto first =
        RenderTextureManager::RenderMultiPrefab(GnomeBundle, Gnome, Vec3(0), Vec3(0), "grid", false, 15);
    // The same position is expected of the hen at the end of the test, which shows that clearing
    // gives the place in the rig back.
    EXPECT_EQ(first->uiModelCam->GetTransform().Position(), Vec3(30, 60, 1000));
    RunFrames(3);
    // Hiding starts the half minute, and 31 seconds pass it although first still holds the
    // preview.
    RenderTextureManager::HideMultiRender();
    RunSeconds(31);
    EXPECT_FALSE(RenderTextureManager::FindRender(Gnome)) << "disposed, and no longer the rig's";

    const auto again =
        RenderTextureManager::RenderMultiPrefab(GnomeBundle, Gnome, Vec3(0), Vec3(0), "grid", false, 15);
    WaitUntilDone(*again);
    EXPECT_TRUE(again->IsDone());
    EXPECT_EQ(RenderTextureManager::FindRender(Gnome), again);

    // Several owners let go of the same things at scene exit.
    RenderTextureManager::ClearMultiRender("grid");
    // By now the grid has been cleared by name, and this clears without a name. The two direct
    // calls to Dispose and the exit event then hit the same previews again, so each of these has
    // to bear being repeated.
    RenderTextureManager::ClearMultiRender();
    first->Dispose();
    again->Dispose();
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    const auto fresh =
        RenderTextureManager::RenderMultiPrefab(HenBundle, Hen, Vec3(0), Vec3(0), "", false, 15);
    EXPECT_EQ(fresh->uiModelCam->GetTransform().Position(), Vec3(30, 60, 1000));
}

TEST_F(PanelShowcaseTest, APanelsEffectShowsInFrontOfItOrBehindIt)
{
    m_log.AllowErrors("loadingpanel");
    for (const auto& [place, sort] :
         {std::pair("front", SortTypeEnum::FRONT), {"back", SortTypeEnum::BACK}}) {
        UIEffectBehaviour& effect = UIEffectBehaviour::Get(Widget(place), Lottery, sort);
        effect.Play(true);
        RunSeconds(0.25);
        const Bitmap picture = Capture();
        Save(picture, fmt::format("effect-{}", place));
        // The sheet ends at x = 390. This rectangle stops at 388 and the one beside it starts at
        // 392, so the pixels right at the edge count for neither.
        const int onSheet = Coloured(picture, {300, 60}, {388, 210});
        EXPECT_GT(Coloured(picture, {392, 60}, {480, 210}), 400) << place;
        // Behind the panel the effect is covered by the sheet, whose white Coloured does not
        // count, hence exactly 0.
        if (sort == SortTypeEnum::FRONT)
            EXPECT_GT(onSheet, 400);
        else
            EXPECT_EQ(onSheet, 0);

        // Two seconds, in whole seconds, and then some.
        RunSeconds(2);
        // 0.25 + 2 = 2.25 seconds after the start the effect is over. The next place therefore
        // begins with a screen free of colour.
        EXPECT_EQ(Coloured(Capture(), {0, 0}, {480, 270}), 0) << place;
    }
}

TEST_F(PanelShowcaseTest, PanelEffectsShareTheirTemplateKeepToThePanelsOrderAndReplayOnlyWhenAsked)
{
    // Under another panel, which goes later.
    PanelManager::ClosePanel("ShowcasePanel");
    RunFrames();
    PanelManager::OpenPanel("BenchPanel");
    m_panel = PanelManager::OpenPanel("ShowcasePanel");
    UIEffectBehaviour& front = UIEffectBehaviour::Get(Widget("front"), Lottery, SortTypeEnum::FRONT);
    UIEffectBehaviour& back = UIEffectBehaviour::Get(Widget("back"), Lottery, SortTypeEnum::BACK);
    front.Play(false);
    back.Play(false);
    RunFrames(6);
    ;
    // Collects the distinct orders of the renderers under a place. Matching a single element thus
    // means that they all share that order.
    const auto orders = [&](std::string_view place) {
        std::set<int> found;
        for (const Handle<Renderer>& renderer : Widget(place).GetComponentsInChildren<Renderer>())
            found.insert(renderer->SortingOrder());
        return found;
    };
    const int first = m_panel->SortingOrder();
    // The first round checks the orders with the other panel open. Closing it lowers this panel's
    // order, and the second round checks that the effects moved along, one above and one below.
    // The second close finds the panel already closed.
    for (int round = 0; round < 2; ++round) {
        const int order = m_panel->SortingOrder();
        EXPECT_THAT(orders("front"), testing::ElementsAre(order + 1));
        EXPECT_THAT(orders("back"), testing::ElementsAre(order - 1));
        PanelManager::ClosePanel("BenchPanel");
        RunFrames();
    }
    EXPECT_LT(m_panel->SortingOrder(), first);
    ASSERT_EQ(Widget("front").Children().size(), 1u);
    // Each place has its own instance, while the template they share stays under the manager's
    // object.
    EXPECT_NE(Widget("front").Children()[0], Widget("back").Children()[0]);
    EXPECT_EQ(UIEffectManager::GetUIEffectObject(Lottery)->EffectInstance()->Parent()->Name(),
              "_UIEffectManager");

    const auto playing = [&](std::string_view place) { return Widget(place).Children()[0]->IsActiveSelf(); };
    // The front goes on from its first start and is over after 2 seconds, so at 1.5 + 1 = 2.5 it
    // is off. The back starts anew at 1.5: at 2.5 it is 1 second in and still on, and 1.2 later,
    // at 2.2, it is off.
    RunSeconds(1.5);
    front.Play(false);
    back.Play(true);
    RunSeconds(1);
    EXPECT_FALSE(playing("front"));
    EXPECT_TRUE(playing("back"));
    RunSeconds(1.2);
    EXPECT_FALSE(playing("back"));
}

// An avatar's preview as the entities would make it, with a model that only animates.
class AvatarPreview final : public RenderObject {
public:
    AvatarPreview(UIModelCamera& camera, Handle<Animator> animator)
        : RenderObject("avatar", camera, {}), m_copy(KzNetObjectManager::CreateClientObject()),
          m_animator(animator)
    {
        // This value picks the entry with prof 2 from the widget's list.
        m_copy->SetPropInt("Prof", 2);
    }

    // Nothing has to load, so the preview counts as done from the start and the widget can begin
    // the list at once.
    bool IsDone() const override { return true; }
    void SetOrient(const PointerEventData&, float) override {}
    std::shared_ptr<KzNetObject> NetObj() const override { return m_copy; }
    std::optional<Handle<Animator>> AvatarAnimator() const override { return m_animator; }

private:
    bool Load() override { return true; }
    void Present(bool) override {}
    void Release() override {}

    std::shared_ptr<KzNetObject> m_copy;
    Handle<Animator> m_animator;
};

// Each state lasts a second, but for the blow of half a second.
std::shared_ptr<AnimationController> AvatarController()
{
    auto clip = [](float length) {
        auto made = std::make_shared<AnimationClip>();
        // The last key sets the clip's length. The path must match a child of the animated object,
        // which is why the test creates an "arm".
        made->tracks.push_back({.path = "arm", .times = {0, length}, .values = {Vec4(0), Vec4(1)}});
        return made;
    };
    auto controller = std::make_shared<AnimationController>();
    controller->layers.push_back({{{.name = "Idle", .clip = clip(1), .loop = true},
                                   {.name = "show", .clip = clip(1)},
                                   {.name = "wave", .clip = clip(1), .loop = true}}});
    // The blow exists on this second layer only, and "show" and "wave" on the first only, so both
    // layers can be in a state of the list at once.
    controller->layers.push_back({{{.name = "Idle", .clip = clip(1), .loop = true},
                                   {.name = "Skill_0.Action_0", .clip = clip(0.5f)}}});
    return controller;
}

TEST_F(PanelShowcaseTest, AnAvatarGoesThroughTheStatesOfItsProfessionOnce)
{
    Object& model = Object::Create("model");
    Object::Create("arm", &model);
    auto& animator = model.AddComponent<Animator>();
    animator.SetController(AvatarController());
    auto& widget = Widget("one").AddComponent<RenderRotation>();
    // The first entry is for another profession and must be passed over: it would start with
    // "wave". In the second, "show" has time 0 and gives way after its clip of one second, while
    // "wave" loops for 1.5 seconds. "Attack" appears as Skill_0.Action_0 on the second layer.
    widget.SetAnimInfo({{.configID = 0, .prof = 5, .member = {{"wave", 0}}},
                        {.configID = 0, .prof = 2, .member = {{"show", 0}, {"wave", 1.5f}, {"Attack", 0}}}},
                       false);
    const auto states = [&] { return animator.CurrentState(0).name + " " + animator.CurrentState(1).name; };

    widget.SetRenderObject(std::make_shared<AvatarPreview>(
        *RenderTextureManager::RenderRoot()->Find("npcRender")->GetComponent<UIModelCamera>(), &animator));
    // The checks fall at 0.05, 0.55, 1.55, 3.05 and 6.05 seconds after binding. The gaps leave
    // room for the frames a change of state takes.
    RunSeconds(0.05);
    EXPECT_EQ(states(), "Idle Idle");
    RunSeconds(0.5);
    EXPECT_EQ(states(), "show Idle");
    RunSeconds(1);
    EXPECT_EQ(states(), "wave Idle");
    RunSeconds(1.5);
    EXPECT_EQ(states(), "wave Skill_0.Action_0");
    // Three more seconds would be enough for "show" to come back if the list started over.
    RunSeconds(3);
    EXPECT_EQ(states(), "wave Skill_0.Action_0") << "once only";

    // A template in its place ends the list.
    widget.SetRenderObject(std::make_shared<AvatarPreview>(
        *RenderTextureManager::RenderRoot()->Find("npcRender")->GetComponent<UIModelCamera>(), &animator));
    // The avatar bound just before would start the list again, but it is replaced before any frame
    // runs. Half a second later "show" would be on, as it was the first time, so unchanged states
    // prove that the list was dropped.
    widget.SetRenderObject(RenderTextureManager::RenderPrefab(GnomeBundle, Gnome));
    RunSeconds(0.5);
    EXPECT_EQ(states(), "wave Skill_0.Action_0");
}

} // namespace
} // namespace tests
