#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <array>
#include <vector>

// Private to the loader: this header brings the library's in.
namespace engine {

// A parsed file. The library checks little, so every index and range is checked here as it is followed.
class GltfFile {
public:
    // Throws DataError, as does everything below.
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &m_document; }

    template <class T>
    static const T& Item(const std::vector<T>& items, int index, std::string_view what)
    {
        if (index < 0 || index >= std::ssize(items))
            throw DataError(fmt::format("there is no {} {}", what, index));
        return items[index];
    }

    // Null when there are none.
    static Json Extras(const std::string& text) { return text.empty() ? Json() : Json::Parse(text); }

    // What is spent of each of ModelLimits; throws once one is exceeded. Spent before the reading, so that
    // nothing beyond a limit is ever held.
    enum class Budget { Nodes, Primitives, Vertices, Triangles, Bones, KeyFrames, TexturePixels };
    void Spend(Budget budget, std::size_t amount) const;
    // The number of elements of an accessor, before reading it.
    std::size_t CountOf(int accessor) const;

    std::string_view ViewBytes(int index) const;
    // An accessor of scalars or vectors. Components that it lacks read as those of (0, 0, 0, 1).
    std::vector<Vec4> Vectors(int index) const;
    std::vector<std::uint32_t> Indices(int index) const;
    std::vector<Mat4> Matrices(int index) const;

private:
    struct Run {
        int view;
        std::size_t offset;
        std::size_t count;
        int width;
        int componentType;
    };

    const tinygltf::Accessor& AccessorOf(int index, std::initializer_list<int> types) const;
    std::vector<double> Numbers(const tinygltf::Accessor& accessor) const;
    std::vector<double> Read(const Run& run, bool normalized) const;

    tinygltf::Model m_document;
    mutable std::array<std::size_t, 7> m_spent{};
};

// From the file's right-handed space to ours.
inline Vec3 MirrorVector(const Vec3& vector)
{
    return {0 - vector.x, vector.y, vector.z};
}

inline Vec4 MirrorRotation(const Vec4& rotation)
{
    return {rotation.x, 0 - rotation.y, 0 - rotation.z, rotation.w};
}

inline Mat4 MirrorMatrix(const Mat4& matrix)
{
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

} // namespace engine
