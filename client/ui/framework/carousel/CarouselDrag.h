#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {
class Camera;
}

namespace client {

class Carousel;

// On an item: hands a drag on to the item's carousel.
class CarouselDrag : public Component {
public:
    void SetCarousel(Carousel* carousel);
    void OnCarouselDrag(float dx);
    void OnCarouselDragEnd();

private:
    Handle<Carousel> m_carousel;
};

// The same for the drags that a canvas routes to the item.
class CarouselUIDrag final : public CarouselDrag, public DragHandler {
public:
    void OnDrag(const PointerEventData& event) override { OnCarouselDrag(event.delta.x); }
    void OnEndDrag(const PointerEventData& /*event*/) override { OnCarouselDragEnd(); }
};

// For items in the world: finds the one whose collider a touch begins on, and drags it.
class CarouselDragController final : public Component {
public:
    void SetTargetCameraAndMask(Handle<Camera> camera, LayerMask mask);

private:
    void OnFrame() override;
    Handle<CarouselDrag> Pick(Vec2 screen) const;

    Handle<Camera> m_camera;
    LayerMask m_mask;
    Handle<CarouselDrag> m_dragged;
};

} // namespace client
