/*
 * Parses a material to check it, then emits its text unchanged together with the texture
 * references that the parser asked for.
 */
#include "tools/content/Materials.h"

#include "engine/render/Material.h"

namespace tools {
namespace {

struct ReferenceCollector final : AssetResolver {
    std::shared_ptr<Asset> Resolve(std::string_view reference, std::type_index) override
    {
        // A name without a colon points to no bundle and is not noted. Null is returned in either
        // case, so no texture is loaded.
        if (reference.find(':') != std::string_view::npos)
            references.emplace_back(reference);
        return nullptr;
    }

    std::vector<std::string> references;
};

} // namespace

void CompileMaterial(Job& job)
{
    const XmlNode element = job.ReadXml(job.Source());
    std::string text = job.Read(job.Source());
    ReferenceCollector textures;
    try {
        Material::Parse(text, textures);
    } catch (const DataError& error) {
        job.Fail(element.line, error.what());
    }
    job.Emit(job.Require(element, "bundle"), job.Stem(), Material::Format, std::move(text),
             std::move(textures.references));
}

} // namespace tools
