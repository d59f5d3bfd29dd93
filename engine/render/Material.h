#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/render/Shader.h"

#include <map>
#include <set>

namespace engine {

class Texture;

// A shader with values for its properties. Values stay when the shader is swapped, and a copy keeps the name.
class Material final : public Asset {
public:
    static constexpr const char* Format = "material";
    static constexpr std::string_view MainColor = "_Color";
    static constexpr std::string_view MainTexture = "_MainTex";

    // Keywords. The first takes the sun from two properties of the material instead of from the scene.
    static constexpr std::string_view OwnLight = "PER_OBJECT_LIGHTING";
    static constexpr std::string_view Cutout = "CUTOUT";
    static constexpr std::string_view TwoSided = "TWO_SIDED";

    explicit Material(const Shader& shader) : m_shader(&shader) {}
    // Throws DataError when there is no such shader.
    explicit Material(std::string_view shaderName);

    // From a <material> document. Throws DataError.
    static std::shared_ptr<Material> Parse(std::string_view xml, AssetResolver& assets);

    const Shader& GetShader() const { return *m_shader; }
    void SetShader(const Shader& shader) { m_shader = &shader; }
    // Whether the shader reads a value or a texture of that name.
    bool HasProperty(std::string_view name) const;

    // What was never set reads as the shader's initial value, or as zero.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    Color GetColor(std::string_view name) const { return Color::FromVec4(GetVector(name)); }
    void SetColor(std::string_view name, const Color& color) { SetVector(name, color.ToVec4()); }

    // No texture draws as white.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    bool HasKeyword(std::string_view keyword) const { return m_keywords.contains(keyword); }
    void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }

    // Equal but for the name.
    bool LooksLike(const Material& other) const;

private:
    const Shader* m_shader;
    std::map<std::string, Vec4, std::less<>> m_values;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::set<std::string, std::less<>> m_keywords;
};

} // namespace engine
