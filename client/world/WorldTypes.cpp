/*
 * Registers the world's component classes with the engine's type registry, each as a Component
 * under a string equal to its class name.
 */
#include "client/world/WorldTypes.h"

#include "client/world/Compoment.h"
#include "client/world/DrawCameraRange.h"
#include "client/world/NavmeshMap.h"
#include "client/world/camera/CameraView.h"
#include "client/world/camera/TransparentControl.h"
#include "client/world/controls/JoyStickCtr.h"
#include "client/world/controls/TouchCompoment.h"
#include "client/world/movement/MovementObserver.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterWorldTypes(TypeRegistry& types)
{
    // Content may name a component by this string, so a class renamed in C++ can keep its string,
    // while a changed string would no longer match content that uses it.
    types.Add<CompomentView, Component>("CompomentView");
    types.Add<MovementObserver, Component>("MovementObserver");
    types.Add<NavmeshMap, Component>("NavmeshMap");
    types.Add<DrawCameraRange, Component>("DrawCameraRange");
    types.Add<TransparentControl, Component>("TransparentControl");
    types.Add<CameraView, Component>("CameraView");
    types.Add<TouchCompoment, Component>("TouchCompoment");
    types.Add<JoyStickCtr, Component>("JoyStickCtr");
}

} // namespace client
