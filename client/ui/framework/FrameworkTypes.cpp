/*
 * Enters the framework's UI classes in the type registry, pairing each with its base class and a
 * name string. It runs straight through one function and keeps no state of its own. The order
 * matters: where a base is itself entered here, its line stands above those of the classes derived
 * from it. The other bases, Component, ScrollArea, Selectable and Text, belong to the engine side
 * and are not entered here.
 */
#include "client/ui/framework/FrameworkTypes.h"

#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/CustomToggle.h"
#include "client/ui/framework/CutomSliderComponet.h"
#include "client/ui/framework/DimLayer.h"
#include "client/ui/framework/LoopScrollComponent.h"
#include "client/ui/framework/SImage.h"
#include "client/ui/framework/SRawImage.h"
#include "client/ui/framework/SimpleTween.h"
#include "client/ui/framework/TimerCompoment.h"
#include "client/ui/framework/TriggerListener.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEffectSortingOrder.h"
#include "client/ui/framework/UIFollowTarget.h"
#include "client/ui/framework/UIRichText.h"
#include "client/ui/framework/UITextParse.h"
#include "client/ui/framework/carousel/Carousel.h"
#include "client/ui/framework/carousel/CarouselDrag.h"
#include "client/ui/framework/loadingAnimRotate.h"

namespace client {

void RegisterFrameworkTypes(TypeRegistry& types)
{
    types.Add<DimLayer, Component>("DimLayer");
    types.Add<WidgetHost, Component>("WidgetHost");
    types.Add<UIBase, WidgetHost>("UIBase");
    types.Add<LoopViewPoolCell, WidgetHost>("LoopViewPoolCell");
    types.Add<LoopViewPool, Component>("LoopViewPool");
    // The list classes form a chain, from LoopScrollView through LoopVerticalScrollView to
    // LoopScrollComponent and ChatScrollView, so a new kind of list goes below the line of the
    // class it extends.
    types.Add<LoopScrollView, ScrollArea>("LoopScrollView");
    types.Add<LoopVerticalScrollView, LoopScrollView>("LoopVerticalScrollView");
    types.Add<LoopHorizontalScrollView, LoopScrollView>("LoopHorizontalScrollView");
    types.Add<LoopScrollComponent, LoopVerticalScrollView>("LoopScrollComponent");
    types.Add<ChatScrollView, LoopVerticalScrollView>("ChatScrollView");

    // No class in this group has its base among the types entered here, so bases put no order on
    // these lines.
    types.Add<TriggerListener, Selectable>("TriggerListener");
    types.Add<TriggerListenerGroup, Component>("TriggerListenerGroup");
    types.Add<CustomToggle, Selectable>("CustomToggle");
    // The string repeats the class name letter for letter, odd spelling included; tidying one of
    // the two would leave them different.
    types.Add<CutomSliderComponet, Component>("CutomSliderComponet");
    types.Add<SImage, Component>("SImage");
    types.Add<SRawImage, Component>("SRawImage");
    types.Add<UIRichText, Text>("UIRichText");
    types.Add<UITextParse, Component>("UITextParse");
    types.Add<SimpleTween, Component>("SimpleTween");
    types.Add<TimerCompoment, Component>("TimerCompoment");
    types.Add<UIAudio, Component>("UIAudio");
    types.Add<UIEffectSortingOrder, Component>("UIEffectSortingOrder");
    types.Add<UIFollowTarget, Component>("UIFollowTarget");
    types.Add<loadingAnimRotate, Component>("loadingAnimRotate");

    // CarouselItem and CarouselDrag have to stay above the classes that extend them.
    types.Add<Carousel, Component>("Carousel");
    types.Add<CarouselItem, Component>("CarouselItem");
    types.Add<UICarouselItem, CarouselItem>("UICarouselItem");
    types.Add<AltCarouselItem, CarouselItem>("AltCarouselItem");
    types.Add<CarouselDrag, Component>("CarouselDrag");
    types.Add<CarouselUIDrag, CarouselDrag>("CarouselUIDrag");
    types.Add<CarouselDragController, Component>("CarouselDragController");
}

} // namespace client
