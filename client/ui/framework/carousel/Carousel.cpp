/*
 * Turns a ring of items by one number, the horizontal value: an item's place on the curves is that
 * value plus its own offset, wrapped to 0..1. OnFirstFrame hands out the offsets and centres the
 * start item. Clicks and the end of a drag go through MoveTo, which sets a target that OnFrame
 * eases towards, while a drag in progress changes the value directly. EndTransition then ranks the
 * items by position and marks the chosen one.
 */
#include "client/ui/framework/carousel/Carousel.h"

#include "client/ui/framework/carousel/CarouselDrag.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace client {

void Carousel::Describe(TypeBuilder<Carousel>& type)
{
    type.Field("inputType", &Carousel::m_inputType)
        .Field("scaleCurve", &Carousel::m_scaleCurve)
        .Field("positionCurve", &Carousel::m_positionCurve)
        .Field("depthCurve", &Carousel::m_depthCurve)
        .Field("startCenterIndex", &Carousel::m_startCenterIndex)
        .Field("cellWidth", &Carousel::m_cellWidth)
        .Field("yFixedPositionValue", &Carousel::m_yFixedPositionValue)
        .Field("lerpDuration", &Carousel::m_lerpDuration)
        .Field("depthFactor", &Carousel::m_depthFactor)
        .Field("factor", &Carousel::m_factor)
        .Field("sourceCamera", &Carousel::m_sourceCamera)
        .Field("layerMask", &Carousel::m_layerMask)
        .Field("listCarouselItems", &Carousel::m_listCarouselItems)
        .Method("OnBtnRightClick", &Carousel::OnBtnRightClick)
        .Method("OnBtnLeftClick", &Carousel::OnBtnLeftClick);
}

void Carousel::OnFirstFrame()
{
    constexpr float Precision = 10'000;
    // Five items give centerIndex 2 and a step of 0.2, so the offsets run from -0.4 to 0.4. Four
    // give centerIndex 1 and offsets of -0.5, -0.25, 0 and 0.25.
    const int centerIndex = (Count() + 1) / 2 - 1;
    for (int i = 0; i < Count(); ++i) {
        const float dFactor = std::round(Precision / static_cast<float>(Count())) / Precision;
        CarouselItem& item = *m_listCarouselItems[i];
        item.curveOffSetIndex = i;
        item.dCurveCenterOffset = dFactor * static_cast<float>(i - (Count() - 1 - centerIndex));
        item.SetSelectState(false);
        if (const auto drag = item.GetComponent<CarouselDrag>())
            drag->SetCarousel(this);
    }
    // An empty list ends here too, whatever the index. m_curCenterItem then stays empty, which the
    // click and drag methods check before they act.
    if (m_startCenterIndex < 0 || m_startCenterIndex >= Count())
        return Log::Error(
            "## startCenterIndex < 0 || startCenterIndex >= listCarouselItems.Count  out of index ##");

    m_curCenterItem = m_listCarouselItems[m_startCenterIndex];
    m_curHorizontalValue = Centre - m_curCenterItem->dCurveCenterOffset;
    UpdateCarousel(m_curHorizontalValue);
    EndTransition();
    EnableDrag();
}

void Carousel::EnableDrag()
{
    // Canvas items get their drags through CarouselUIDrag and need no controller.
    if (m_inputType != InputSystemType::World)
        return;
    if (!m_sourceCamera)
        return Log::Error("## Source Camera for drag scroll view is null ##");
    auto& controller = Owner().GetOrAddComponent<CarouselDragController>();
    controller.SetTargetCameraAndMask(m_sourceCamera, m_layerMask);
    controller.SetEnabled(true);
}

void Carousel::OnFrame()
{
    if (!m_enableLerpTween)
        return;
    m_currentDuration += Time::Delta();
    // On arrival the factor is exactly 1, so the ring stops on its target. A duration of 0 arrives
    // at once and is never divided by.
    const bool arrived = m_currentDuration >= m_lerpDuration;
    UpdateCarousel(Lerp(m_originHorizontalValue, m_curHorizontalValue,
                        arrived ? 1 : m_currentDuration / m_lerpDuration));
    if (arrived)
        EndTransition();
}

void Carousel::UpdateCarousel(float value)
{
    const float totalHorizontalWidth = m_cellWidth * static_cast<float>(Count());
    for (const Handle<CarouselItem>& item : m_listCarouselItems) {
        // The horizontal value itself is not wrapped and may leave 0..1; only the sum is. With a
        // value of 0.7, an offset of 0.4 gives 0.1.
        const float t = Repeat(value + item->dCurveCenterOffset, 1);
        const float scale = m_scaleCurve.Evaluate(t);
        item->GetTransform().SetLocalPosition(
            {m_positionCurve.Evaluate(t) * totalHorizontalWidth, m_yFixedPositionValue, 1});
        item->SetItemDepth(m_depthCurve.Evaluate(t), m_depthFactor, Count());
        item->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void Carousel::SortItems()
{
    // Sorts a copy, because curveOffSetIndex must go on matching the order of the list. The
    // positions must be up to date, so UpdateCarousel runs first.
    std::vector<Handle<CarouselItem>> sorted = m_listCarouselItems;
    std::ranges::sort(sorted, {}, [](const auto& item) { return item->GetTransform().LocalPosition().x; });
    for (int rank = 0; rank < Count(); ++rank)
        sorted[rank]->curRealIndex = rank;
}

void Carousel::EndTransition()
{
    m_enableLerpTween = false;
    SortItems();
    // Deselecting comes first: after a drag that ends on the same item, both handles name it, and
    // it must end up selected.
    if (m_preCenterItem)
        m_preCenterItem->SetSelectState(false);
    m_curCenterItem->SetSelectState(true);
}

void Carousel::MoveTo(CarouselItem& item, float value)
{
    m_preCenterItem = std::exchange(m_curCenterItem, &item);
    m_originHorizontalValue = std::exchange(m_curHorizontalValue, value);
    m_currentDuration = 0;
    m_enableLerpTween = true;
}

void Carousel::SetHorizontalTargetItemIndex(CarouselItem& item)
{
    if (m_enableLerpTween || !m_curCenterItem || m_curCenterItem.Get() == &item)
        return;
    // The wrapped position keeps the way to at most half a turn. With five items and the last one
    // centred, the value is 0.1; the first item is at 0.7, so the target is -0.1, one step away
    // instead of four.
    MoveTo(item, m_curHorizontalValue + Centre - Repeat(m_curHorizontalValue + item.dCurveCenterOffset, 1));
}

void Carousel::ChooseNeighbour(int step)
{
    // Adding Count() keeps the remainder from going negative: one step left of index 0 of 5 is 4.
    if (m_curCenterItem)
        SetHorizontalTargetItemIndex(
            *m_listCarouselItems[(m_curCenterItem->curveOffSetIndex + step + Count()) % Count()]);
}

void Carousel::OnDragMove(float dx)
{
    if (dx == 0 || !m_curCenterItem)
        return;
    m_curHorizontalValue += dx * m_factor;
    // A drag takes over from a running transition, as EndTransition also stops the tween. The
    // chosen item stays the same until the drag ends.
    UpdateCarousel(m_curHorizontalValue);
    EndTransition();
}

void Carousel::OnDragEnd()
{
    if (!m_curCenterItem)
        return;
    const auto fromCentre = [this](const Handle<CarouselItem>& item) {
        return Repeat(m_curHorizontalValue + item->dCurveCenterOffset, 1) - Centre;
    };
    // The list can't be empty here, since a centre item is only set once the start index has
    // proved valid.
    const Handle<CarouselItem> closest = std::ranges::min(
        m_listCarouselItems, {}, [&](const auto& item) { return std::abs(fromCentre(item)); });
    // Runs even if the closest item is already the chosen one, so that the ring settles: a value
    // of 0.57 with that item's offset at 0 goes back to 0.5.
    MoveTo(*closest, m_curHorizontalValue - fromCentre(closest));
}

} // namespace client
