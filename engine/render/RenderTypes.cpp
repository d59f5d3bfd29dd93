/*
 * Tells the engine which render components exist and how the bytes of an asset become textures,
 * materials, models and templates. The two public functions only fill the registry or library they
 * are given. A model can be decoded in two ways: as the model itself, or as a template of its
 * objects, which carries a resolver so that references reach the model's own parts.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkinRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// Looks in the model first, then in its bundle.
class ModelResolver final : public AssetResolver {
public:
    ModelResolver(std::shared_ptr<Model> model, std::shared_ptr<Bundle> bundle)
        : m_model(std::move(model)), m_bundle(std::move(bundle))
    {}

    // A part hides whatever the bundle has under the same reference. Parts are found by that
    // reference alone; the type matters only to the bundle.
    std::shared_ptr<Asset> Resolve(std::string_view reference, std::type_index type) override
    {
        const auto part = m_model->parts.find(reference);
        return part == m_model->parts.end() ? m_bundle->Resolve(reference, type) : part->second;
    }

private:
    // Shared ownership keeps the model and its bundle alive for as long as this resolver is.
    std::shared_ptr<Model> m_model;
    std::shared_ptr<Bundle> m_bundle;
};

std::shared_ptr<Texture> DecodeTexture(const AssetSource& source)
{
    return std::make_shared<Texture>(Bitmap::Decode(source.bytes));
}

std::shared_ptr<Material> DecodeMaterial(const AssetSource& source)
{
    return Material::Parse(source.bytes, *source.bundle);
}

std::shared_ptr<Model> DecodeModel(const AssetSource& source)
{
    return Model::Parse(source.name, source.bytes);
}

std::shared_ptr<Template> DecodeModelTemplate(const AssetSource& source)
{
    // Asks the bundle for the model of the same name instead of parsing the bytes here. Without a
    // model there is no template either, and the result is null.
    const std::shared_ptr<Model> model = source.bundle->Load<Model>(source.name);
    return model ? std::make_shared<Template>(model->objects,
                                              std::make_shared<ModelResolver>(model, source.bundle))
                 : nullptr;
}

} // namespace

void RegisterRenderTypes(TypeRegistry& types)
{
    // The second type is the direct base. Renderer and LineRenderer are added before the types
    // that build on them, an order to keep when adding more.
    types.Add<Camera, Component>("Camera");
    types.Add<Light, Component>("Light");
    types.Add<Sky, Component>("Sky");
    types.Add<StaticGeometry, Component>("StaticGeometry");
    types.Add<Renderer, Component>("Renderer");
    types.Add<MeshRenderer, Renderer>("MeshRenderer");
    types.Add<SkinRenderer, Renderer>("SkinRenderer");
    types.Add<BlobShadow, Renderer>("BlobShadow");
    types.Add<ParticleEmitter, Renderer>("ParticleEmitter");
    types.Add<LineRenderer, Renderer>("LineRenderer");
    types.Add<TrailRenderer, LineRenderer>("TrailRenderer");
}

void RegisterRenderDecoders(AssetLibrary& assets)
{
    assets.AddDecoder(Texture::Format, DecodeTexture);
    assets.AddDecoder(Material::Format, DecodeMaterial);
    // Both decoders take the same format and differ in what they return, a Model or a Template.
    assets.AddDecoder(Model::Format, DecodeModel);
    assets.AddDecoder(Model::Format, DecodeModelTemplate);
}

} // namespace engine
