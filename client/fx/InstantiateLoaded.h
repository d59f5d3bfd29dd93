#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"

namespace client {

// The objects of a finished load. Unbound when the template is missing, or damaged, which is logged.
inline Handle<Object> InstantiateLoaded(const AssetBundleLoadAssetOperation& load, Object* parent)
{
    Handle<Object> made;
    if (const auto asset = load.GetAsset<Template>())
        Guarded("instantiating a model", [&] { made = &asset->Instantiate(parent); });
    return made;
}

} // namespace client
