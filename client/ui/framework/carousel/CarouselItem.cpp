/*
 * Connects items to the carousel: a click asks the current Carousel instance to centre the item,
 * and the carousel in turn sets each canvas item's depth as its place among its siblings.
 */
#include "client/ui/framework/carousel/CarouselItem.h"

#include "client/ui/framework/carousel/Carousel.h"
#include "engine/ui/controls/Button.h"

namespace client {

void CarouselItem::OnClickCarouselItem()
{
    if (const Handle<Carousel> carousel = Carousel::GetInstance())
        carousel->SetHorizontalTargetItemIndex(*this);
}

void UICarouselItem::OnStart()
{
    if (const Handle<Button> button = GetComponent<Button>())
        button->Clicked().Add({this, &CarouselItem::OnClickCarouselItem});
}

void UICarouselItem::SetItemDepth(float depthCurveValue, int /*depthFactor*/, int itemCount)
{
    // A depth of 1 among 5 items asks for index 5, and a depth of 0 for index 0, so items higher
    // on the depth curve come later among the siblings.
    Owner().SetSiblingIndex(Saturate<int>(depthCurveValue * static_cast<float>(itemCount)));
}

} // namespace client
