#pragma once

#include "client/ui/framework/carousel/CarouselItem.h"
#include "engine/scene/Curve.h"

#include <vector>

namespace engine {
class Camera;
}

namespace client {

// Whether drags come from rays cast through a camera, or from the canvas.
enum class InputSystemType { World, Canvas };

constexpr std::string_view EnumNames(InputSystemType)
{
    return "World Canvas";
}

// A ring of items that slide along curves over 0..1. The chosen one is at 0.5, the centre.
class Carousel final : public Component {
public:
    static void Describe(TypeBuilder<Carousel>& type);

    // The one that was created last.
    static Handle<Carousel> GetInstance() { return s_instance; }

    Handle<CarouselItem> CurCenterItem() const { return m_curCenterItem; }
    // Ignored while a transition runs.
    void SetHorizontalTargetItemIndex(CarouselItem& item);
    void OnBtnRightClick() { ChooseNeighbour(1); }
    void OnBtnLeftClick() { ChooseNeighbour(-1); }

    void OnDragMove(float dx);
    void OnDragEnd();

private:
    static constexpr float Centre = 0.5f;
    static inline Handle<Carousel> s_instance;

    void OnCreated() override { s_instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    int Count() const { return static_cast<int>(m_listCarouselItems.size()); }
    void EnableDrag();
    void ChooseNeighbour(int step);
    void MoveTo(CarouselItem& item, float value);
    void UpdateCarousel(float value);
    void SortItems();
    void EndTransition();

    InputSystemType m_inputType = InputSystemType::Canvas;
    Curve m_scaleCurve;
    // In fractions of the total width.
    Curve m_positionCurve;
    Curve m_depthCurve{{{0, 0}, {Centre, 1}, {1, 0}}};
    int m_startCenterIndex = 0;
    float m_cellWidth = 10;
    float m_yFixedPositionValue = 46;
    float m_lerpDuration = 0.2f;
    int m_depthFactor = 5;
    // How far a drag of one pixel turns the ring.
    float m_factor = 0.001f;
    Handle<Camera> m_sourceCamera;
    LayerMask m_layerMask = LayerMask::All();
    std::vector<Handle<CarouselItem>> m_listCarouselItems;

    Handle<CarouselItem> m_curCenterItem;
    Handle<CarouselItem> m_preCenterItem;
    float m_originHorizontalValue = 0;
    float m_curHorizontalValue = Centre;
    float m_currentDuration = 0;
    bool m_enableLerpTween = false;
};

} // namespace client
