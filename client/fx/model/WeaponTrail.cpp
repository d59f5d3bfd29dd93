/*
 * Gives a trail object an empty mesh and a renderer, and lets a creator component spawn such
 * objects with its own settings. Both classes share the settings struct, whose Describe doubles as
 * the list of fields to copy.
 */
#include "client/fx/model/WeaponTrail.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

void WeaponTrailSettings::Describe(TypeBuilder<WeaponTrailSettings>& type)
{
    using Self = WeaponTrailSettings;
    type.Field("emit", &Self::emit).Field("emitTime", &Self::emitTime).Field("lifeTime", &Self::lifeTime);
    type.Field("destroyTime", &Self::destroyTime).Field("autoDestruct", &Self::autoDestruct);
    type.Field("uStep", &Self::uStep).Field("vStep", &Self::vStep).Field("uvCurve", &Self::uvCurve);
    type.Field("baseTransform", &Self::baseTransform).Field("tipTransform", &Self::tipTransform);
    type.Field("colors", &Self::colors).Field("material", &Self::material);
}

void WeaponTrail::OnFirstFrame()
{
    if (!baseTransform || !tipTransform) {
        Log::Warning("Cant Find baseTransform and tipTransform while weapon trail start.");
        // Returns at once, so a trail without both ends gets no renderer.
        return Owner().Destroy();
    }
    uStep = std::max(1, uStep);
    vStep = std::max(1, vStep);
    auto& renderer = Owner().AddComponent<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>());
    renderer.GetMesh()->SetName("mesh");
    if (material)
        renderer.SetMaterial(material);
}

void WeaponTrailCreator::OnEnabled()
{
    auto& trail = Object::Create("WeaponTrail").AddComponent<WeaponTrail>();
    // Must be done before the trail's OnFirstFrame, which destroys a trail without transforms. A
    // setting that Describe leaves out would keep its default in the new trail.
    for (const auto& field : TypeRegistry::Get().Find(typeid(WeaponTrailSettings))->fields)
        field->Copy(*this, trail, {});
}

} // namespace client
