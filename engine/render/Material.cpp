/*
 * Builds materials from XML and looks up what was set on them. Parse settles the shader first,
 * because its lists of textures and properties decide how each attribute of the root element is
 * read. Values and textures are kept by name, apart from the shader, so the setters take names
 * that the shader lacks, while Parse refuses them.
 */
#include "engine/render/Material.h"

#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

const Shader& RequireShader(std::string_view name)
{
    const Shader* shader = Shader::Find(name);
    if (!shader)
        throw DataError(fmt::format("there is no shader \"{}\"", name));
    return *shader;
}

// A colour, one number or four.
Vec4 ParseValue(const std::string& text)
{
    if (const std::optional<Color> color = Color::Parse(text))
        return color->ToVec4();
    const std::vector<std::string> words = Words(text);
    Vec4 value;
    for (int i = 0; i < Vec4::length(); ++i) {
        // One word fills all four components through the modulo, so "0.5" gives (0.5, 0.5, 0.5,
        // 0.5). With no words this is false, which also keeps the modulo from dividing by zero.
        const bool fits = words.size() == 1 || std::ssize(words) == Vec4::length();
        const std::optional<float> number = fits ? ParseNumber<float>(words[i % words.size()]) : std::nullopt;
        if (!number)
            throw DataError(fmt::format("\"{}\" is not a colour, a number or four numbers", text));
        value[i] = *number;
    }
    return value;
}

} // namespace

// The material keeps the address of the shader found here, so the shader must outlive it.
Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

std::shared_ptr<Material> Material::Parse(std::string_view xml, AssetResolver& assets)
{
    const XmlNode document = ParseXml(xml);
    const XmlNode& root = document.Root();
    auto material = std::make_shared<Material>(root.AttributeOr("shader"));
    const Shader& shader = material->GetShader();
    for (const std::string& keyword : Words(root.AttributeOr("keywords")))
        material->EnableKeyword(keyword);
    for (const auto& [name, value] : root.attributes) {
        // Attributes without the underscore, such as "shader" and "keywords", are passed over
        // without an error.
        if (!name.starts_with('_'))
            continue;
        if (!material->HasProperty(name))
            throw DataError(fmt::format("the shader \"{}\" has no property {}", shader.name, name));
        if (std::ranges::count(shader.textures, name))
            material->SetTexture(name, assets.Resolve<Texture>(value));
        else
            material->SetVector(name, ParseValue(value));
    }
    return material;
}

bool Material::HasProperty(std::string_view name) const
{
    return std::ranges::count(m_shader->textures, name) ||
           std::ranges::count(m_shader->properties, name, &Shader::Property::name);
}

Vec4 Material::GetVector(std::string_view name) const
{
    if (const auto set = m_values.find(name); set != m_values.end())
        return set->second;
    const auto declared = std::ranges::find(m_shader->properties, name, &Shader::Property::name);
    return declared == m_shader->properties.end() ? Vec4(0) : declared->initial;
}

void Material::SetVector(std::string_view name, const Vec4& value)
{
    m_values[std::string(name)] = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    const auto set = m_textures.find(name);
    return set == m_textures.end() ? nullptr : set->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    m_textures[std::string(name)] = std::move(texture);
}

bool Material::LooksLike(const Material& other) const
{
    // Shaders and textures compare by address, so two textures with equal pixels still differ. A
    // value set to the shader's initial one also differs from a value never set.
    return this == &other || (m_shader == other.m_shader && m_values == other.m_values &&
                              m_textures == other.m_textures && m_keywords == other.m_keywords);
}

} // namespace engine
