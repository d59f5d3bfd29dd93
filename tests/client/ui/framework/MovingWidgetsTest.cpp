/*
 * Moves a target, a camera and a pointer, and checks where a following tag and a carousel end up.
 * Both widgets move as frames run, so the tests run frames or wait before they measure.
 */
#include "client/ui/framework/UIFollowTarget.h"
#include "client/ui/framework/carousel/Carousel.h"
#include "client/ui/framework/carousel/CarouselDrag.h"
#include "engine/host/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/controls/Button.h"
#include "tests/client/ui/framework/BenchTest.h"

namespace tests {
namespace {

using MovingWidgetsTest = BenchTest;

TEST_F(MovingWidgetsTest, ATagFollowsItsTargetAndShrinksWithDistance)
{
    // The camera stays at the origin and looks along positive z, so a target at z 3 is ahead of it
    // and one at z -5 behind.
    Object::Create("camera").AddComponent<Camera>().Owner().SetTag(std::string(Camera::MainTag));
    Transform& target = Object::Create("target").GetTransform();
    auto& tag = Get<UIFollowTarget>("tag");
    const auto& rect = Get<RectTransform>("tag");
    tag.FollowTransform(&target);
    EXPECT_GT(rect.ScreenRect().min.x, Window::Size().x) << "on show before it is over its target";

    // The tag shrinks from full size at 3 to half at 25 and stops at 0.1, which 48 and 100 share.
    // The target stays straight ahead, so the tag keeps its place.
    for (const auto& [distance, scale] : {std::pair(3.0f, 1.0f), {25, 0.5f}, {48, 0.1f}, {100, 0.1f}}) {
        target.SetPosition({0, 0, distance});
        RunFrames();
        EXPECT_FLOAT_EQ(rect.LocalScale().x, scale);
        EXPECT_LT(glm::distance(rect.AnchoredPosition(), Vec2(0, 40)), 0.1);
    }

    // Behind the camera the tag has no place on the screen and is put past its right edge.
    target.SetPosition({0, 0, -5});
    RunFrames();
    EXPECT_GT(rect.ScreenRect().min.x, Window::Size().x);

    // A tag with nothing to place it in stays where it is.
    auto& loose = Object::Create<RectTransform>("loose").AddComponent<UIFollowTarget>();
    loose.FollowTransform(&target);
    RunFrames();
    EXPECT_EQ(loose.GetComponent<RectTransform>()->AnchoredPosition(), Vec2(0));

    target.Owner().DestroyNow();
    RunFrames();
    EXPECT_TRUE(tag.Expired());
}

TEST_F(MovingWidgetsTest, TheCarouselBringsTheChosenItemToTheCentre)
{
    auto& carousel = Get<Carousel>("carousel");
    // Waits for the movement to end, checks that the chosen item stands in the middle, and gives
    // its name.
    const auto centred = [&] {
        RunSeconds(0.3);
        const Object& item = carousel.CurCenterItem()->Owner();
        EXPECT_NEAR(item.GetTransform().LocalPosition().x, 0, 0.5);
        return item.Name();
    };
    EXPECT_EQ(centred(), "item0");

    for (const char* item : {"item2", "item4", "item3", "item0"}) {
        Get<Button>(item).OnPointerClick({});
        EXPECT_EQ(centred(), item);
    }
    // No frame runs between the two clicks, and together they move one step, from item0 round to
    // item4.
    carousel.OnBtnLeftClick();
    carousel.OnBtnLeftClick();
    EXPECT_EQ(centred(), "item4");

    // Items are 200 pixels of drag apart.
    Get<CarouselUIDrag>("item4").OnDrag({.delta = {-1330, 0}});
    Get<CarouselUIDrag>("item4").OnEndDrag({});
    EXPECT_EQ(centred(), "item1");

    // The same by a ray that finds an item's collider.
    Object& handle = Object::Create("handle");
    handle.GetTransform().SetPosition({0, 0, 1});
    handle.AddComponent<BoxCollider>();
    handle.AddComponent<CarouselDrag>().SetCarousel(&carousel);
    handle.AddComponent<CarouselDragController>().SetTargetCameraAndMask(
        &Object::Create("camera").AddComponent<Camera>(), LayerMask::All());
    // Stops the bench panel from catching the pointer, which has to get through to the collider.
    m_bench->Owner().AddComponent<AlphaGroup>().SetCatchesPointer(false);
    // The pointer travels 180 pixels to the right, or 0.9 of an item, which settles at one step
    // back from item1.
    for (const auto& [phase, x] :
         {std::pair(PointerPhase::Down, 640), {PointerPhase::Move, 820}, {PointerPhase::Up, 820}}) {
        Input::Get().Push(InputEvents::Pointer{0, phase, {x, 360}});
        RunFrames();
    }
    EXPECT_EQ(centred(), "item0");
}

} // namespace
} // namespace tests
