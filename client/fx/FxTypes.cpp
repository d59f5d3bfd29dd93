#include "client/fx/FxTypes.h"

#include "client/fx/EffectParts.h"
#include "client/fx/camera/DrawOutLine.h"
#include "client/fx/camera/ImageEffect.h"
#include "client/fx/model/AnimationEvent.h"
#include "client/fx/model/LineRebdererAni.h"
#include "client/fx/model/StrechedBillboard.h"
#include "client/fx/model/WeaponTrail.h"
#include "client/fx/preview/RenderRotation.h"
#include "client/fx/preview/UIModel.h"
#include "client/fx/preview/UIModelCamera.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void RegisterFxTypes(TypeRegistry& types)
{
    types.Add<EffectFadeOut, Component>("EffectFadeOut");
    types.Add<EffectQualitySwitcher, Component>("EffectQualitySwitcher");
    types.Add<ImageEffect, Component>("ImageEffect");
    types.Add<DrawOutLine, Component>("DrawOutLine");

    types.Add<AnimationEvent, Component>("AnimationEvent");
    types.Add<StrechedBillboard, Component>("StrechedBillboard");
    types.Add<LineRebdererAni, Component>("LineRebdererAni");
    types.Add<WeaponTrailSettings, Component>("WeaponTrailSettings");
    types.Add<WeaponTrail, WeaponTrailSettings>("WeaponTrail");
    types.Add<WeaponTrailCreator, WeaponTrailSettings>("WeaponTrailCreator");

    types.Add<UIModelCamera, Component>("UIModelCamera");
    types.Add<UIModelAnimator, Component>("UIModelAnimator");
    types.Add<RenderRotation, UIModelAnimator>("RenderRotation");
    types.Add<UIModel, UIModelAnimator>("UIModel");
}

} // namespace client
