/*
 * Turns a glTF material into one of the engine's. ReadGltfMaterial chooses a shader, then sets the
 * colour, the texture and the keywords. Textures go through the caller's map, so materials that
 * name the same one share a single object. For a new one, ReadPicture finds the encoded bytes and
 * checks their size before decoding, and ReadTexture applies the sampler.
 */
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfFile.h"
#include "engine/render/gltf/GltfLooks.h"

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

Bitmap ReadPicture(const GltfFile& file, int index)
{
    const tinygltf::Image& picture = GltfFile::Item(file->images, index, "picture");
    // With neither a buffer view nor bytes of its own, the picture is only a reference to
    // somewhere else.
    if (picture.bufferView < 0 && picture.image.empty())
        throw DataError(fmt::format("the picture \"{}\" is not inside the file", picture.uri));
    const std::string_view bytes =
        picture.bufferView >= 0
            ? file.ViewBytes(picture.bufferView)
            : std::string_view(reinterpret_cast<const char*>(picture.image.data()), picture.image.size());
    // The size is taken from the encoded bytes, so a picture beyond the limits is refused before
    // memory is spent on its pixels.
    const IVec2 size = Bitmap::SizeOf(bytes);
    if (std::max(size.x, size.y) > ModelLimits::TextureSide)
        throw DataError(fmt::format("a texture of {} by {} is larger than {} on a side", size.x, size.y,
                                    ModelLimits::TextureSide));
    file.Spend(GltfFile::Budget::TexturePixels, static_cast<std::size_t>(size.x) * size.y);
    return Bitmap::Decode(bytes);
}

std::shared_ptr<Texture> ReadTexture(const GltfFile& file, int index)
{
    const tinygltf::Texture& source = GltfFile::Item(file->textures, index, "texture");
    // The library's default sampler repeats and names no filter, so a texture without a sampler
    // ends up mipmapped and repeating.
    const tinygltf::Sampler sampler =
        source.sampler < 0 ? tinygltf::Sampler() : GltfFile::Item(file->samplers, source.sampler, "sampler");
    auto texture = std::make_shared<Texture>(ReadPicture(file, source.source));

    // One filter serves both directions. Nearest wins if it is asked for in magnifying; otherwise
    // only a plain linear minifying filter goes without mipmaps.
    if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
        texture->SetFilter(TextureFilter::Nearest);
    else if (sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR)
        texture->SetFilter(TextureFilter::Mipmapped);

    // One mode serves both axes: repeating on either wins over mirroring, and clamping on both
    // leaves the texture's own default.
    const auto wraps = [&](int mode) { return sampler.wrapS == mode || sampler.wrapT == mode; };
    if (wraps(TINYGLTF_TEXTURE_WRAP_REPEAT))
        texture->SetWrap(TextureWrap::Repeat);
    else if (wraps(TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT))
        texture->SetWrap(TextureWrap::Mirror);
    return texture;
}

std::string ShaderName(const tinygltf::Material& source)
{
    const Json extras = GltfFile::Extras(source.extras_json_string);
    // A shader named in the material's extras overrides the choice by alpha mode and extension.
    if (const Json* named = extras.Find("shader"))
        return named->AsString();
    // The mode "MASK" is not blended: it takes an opaque shader and gets the cutout keyword in
    // ReadGltfMaterial.
    const bool blended = source.alphaMode == "BLEND";
    if (source.extensions.contains("KHR_materials_unlit"))
        return blended ? "Scene/UnlitTransparent" : "Scene/Unlit";
    return blended ? "Scene/Transparent" : "Scene/Lit";
}

} // namespace

Color FromLinear(const Vec4& linear)
{
    constexpr float Gamma = 2.4f;
    // Alpha is not a light value and passes unchanged. A linear 0.5 becomes about 0.735.
    return Color::FromVec4(glm::convertLinearToSRGB(linear, Gamma));
}

std::shared_ptr<Material> ReadGltfMaterial(const GltfFile& file, int index,
                                           std::map<int, std::shared_ptr<Texture>>& textures)
{
    const tinygltf::Material source =
        index < 0 ? tinygltf::Material() : GltfFile::Item(file->materials, index, "material");
    auto material = std::make_shared<Material>(ShaderName(source));
    material->SetName(source.name);

    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    // Exactly four numbers are read from the factor, so one of another length is passed over.
    if (std::ssize(surface.baseColorFactor) == Vec4::length())
        material->SetColor(Material::MainColor, FromLinear(glm::make_vec4(surface.baseColorFactor.data())));
    if (const int texture = surface.baseColorTexture.index; texture >= 0) {
        // The right side of the assignment runs first, so a texture that throws leaves no empty
        // entry in the map.
        if (!textures.contains(texture))
            textures[texture] = ReadTexture(file, texture);
        material->SetTexture(Material::MainTexture, textures[texture]);
    }
    if (source.alphaMode == "MASK") {
        material->EnableKeyword(Material::Cutout);
        material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    }
    if (source.doubleSided)
        material->EnableKeyword(Material::TwoSided);
    return material;
}

} // namespace engine
