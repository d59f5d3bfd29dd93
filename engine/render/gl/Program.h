#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>
#include <string>

namespace engine {

class Texture;

// A pair of GLSL ES 3.00 stages, written without the version and precision lines and compiled at first use.
class Program {
public:
    Program(std::string vertexSource, std::string fragmentSource);

    // Throws, with the compiler's message, for a faulty source.
    void Use();

    // For the program in use. A uniform that it lacks is skipped.
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Mat4& value);
    // No texture reads as white.
    void SetTexture(std::string_view uniform, int unit, const Texture* texture);

private:
    void Link();
    int Location(std::string_view uniform) const;

    std::string m_vertexSource;
    std::string m_fragmentSource;
    GlObject m_program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> m_locations;
};

} // namespace engine
