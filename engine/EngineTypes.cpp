/*
 * Fills the two tables that connect content to code: component types by name in the registry, and
 * decoders in the asset library. Each decoder gets an AssetSource and hands back a finished asset.
 * Audio, physics, render, UI and video add their own entries through the calls made from here.
 */
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Audio.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

std::shared_ptr<TextAsset> DecodeText(const AssetSource& source)
{
    // Copies the bytes into a string of its own, so the text stays valid after the bundle's bytes
    // are gone.
    return std::make_shared<TextAsset>(std::string(source.bytes));
}

std::shared_ptr<Template> DecodeTemplate(const AssetSource& source)
{
    return std::make_shared<Template>(TemplateData::Parse(source.bytes), source.bundle);
}

std::shared_ptr<BundleManifest> DecodeManifest(const AssetSource& source)
{
    return BundleManifest::Parse(source.bytes);
}

std::shared_ptr<NavMesh> DecodeNavMesh(const AssetSource& source)
{
    return std::make_shared<NavMesh>(source.bytes);
}

std::shared_ptr<AnimationController> DecodeController(const AssetSource& source)
{
    // The bundle is dereferenced as the resolver for the controller's model, so it must not be
    // null.
    return AnimationController::Parse(source.bytes, *source.bundle);
}

} // namespace

void RegisterEngineTypes(TypeRegistry& types)
{
    types.Add<Component>("Component");
    types.Add<Transform, Component>("Transform");
    types.Add<NavSurface, Component>("NavSurface");
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    types.Add<Animator, Component>("Animator");
    UiSystem::RegisterTypes(types);
    RegisterVideoTypes(types);
}

void RegisterEngineDecoders(AssetLibrary& assets)
{
    // The key is the format together with the decoder's result type, which is deduced from the
    // function. Registering the same pair again replaces the earlier decoder.
    assets.AddDecoder(TextAsset::Format, &DecodeText);
    assets.AddDecoder(TemplateData::Format, &DecodeTemplate);
    assets.AddDecoder(BundleManifest::Format, &DecodeManifest);
    assets.AddDecoder(NavMesh::Format, &DecodeNavMesh);
    RegisterAudioDecoders(assets);
    RegisterRenderDecoders(assets);
    assets.AddDecoder(AnimationController::Format, &DecodeController);
    Sprite::AddDecoders(assets);
}

} // namespace engine
