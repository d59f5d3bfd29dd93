#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

class GltfFile;

struct GltfMesh {
    std::shared_ptr<Mesh> mesh;
    // The file's material for each part; -1 is the default one.
    std::vector<int> materials;
};

// Bound to that skin, unless it is -1. Points, lines and morph targets are left out.
GltfMesh ReadGltfMesh(const GltfFile& file, int index, int skin);

// Textures are shared through the map, by their index in the file.
std::shared_ptr<Material> ReadGltfMaterial(const GltfFile& file, int index,
                                           std::map<int, std::shared_ptr<Texture>>& textures);

// The file's colours are linear in light, ours are the screen's.
Color FromLinear(const Vec4& linear);

} // namespace engine
