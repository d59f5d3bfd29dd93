#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Gives the bytes of a file, by its path from the model's folder. The path never leads out of that folder.
using NeighbourReader = std::function<std::string(const std::string& path)>;

// A glTF file, text or binary, with the buffers and pictures that lay beside it moved inside. Throws
// DataError.
std::string PackGltf(std::string_view bytes, const NeighbourReader& read);

// A binary glTF file of that document. Its buffer may be empty.
std::string BinaryGltf(std::string document, std::string buffer);
// The document and the buffer of a binary file; nothing for a text file. Throws DataError.
std::vector<std::string_view> GltfChunks(std::string_view bytes);

} // namespace engine
