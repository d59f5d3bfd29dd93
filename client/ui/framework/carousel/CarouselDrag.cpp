/*
 * Carries drags from input to the carousel by two routes that meet in CarouselDrag: canvas events
 * arrive through CarouselUIDrag, and touches on world items through CarouselDragController.
 * Carousel sets the link on its items in its first frame; until then drags are dropped.
 */
#include "client/ui/framework/carousel/CarouselDrag.h"

#include "client/ui/framework/carousel/Carousel.h"
#include "engine/host/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <utility>

namespace client {

void CarouselDrag::SetCarousel(Carousel* carousel)
{
    m_carousel = carousel;
}

void CarouselDrag::OnCarouselDrag(float dx)
{
    if (m_carousel)
        m_carousel->OnDragMove(dx);
}

void CarouselDrag::OnCarouselDragEnd()
{
    if (m_carousel)
        m_carousel->OnDragEnd();
}

void CarouselDragController::SetTargetCameraAndMask(Handle<Camera> camera, LayerMask mask)
{
    m_camera = camera;
    m_mask = mask;
}

void CarouselDragController::OnFrame()
{
    if (!m_camera || Input::Touches().empty())
        return;
    const Touch& touch = Input::Touches().front();
    // The item picked at the start keeps the drag even when the finger leaves it. A touch that
    // begins beside the items picks none, and its moves are ignored.
    if (touch.began)
        m_dragged = Pick(touch.position);
    else if (m_dragged)
        m_dragged->OnCarouselDrag(touch.delta.x);
    if (touch.ended && m_dragged)
        std::exchange(m_dragged, nullptr)->OnCarouselDragEnd();
}

Handle<CarouselDrag> CarouselDragController::Pick(Vec2 screen) const
{
    constexpr float Reach = 100;
    if (!Rect{Vec2(0), Vec2(m_camera->PixelSize())}.Contains(screen))
        return {};
    // Colliders without a CarouselDrag are passed over, so they don't block an item behind them.
    for (const RayHit& hit : Physics::RaycastAll(m_camera->ScreenPointToRay(screen), Reach, m_mask))
        if (const Handle<CarouselDrag> drag = hit.collider->GetComponent<CarouselDrag>())
            return drag;
    return {};
}

} // namespace client
