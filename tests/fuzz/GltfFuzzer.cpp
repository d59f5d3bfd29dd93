#include "engine/render/Model.h"
#include "engine/render/gltf/GltfPacking.h"

using namespace engine;

// The input is read as a model, and packed first with a picture beside it, as the content compiler packs one.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string_view bytes(data, size);
    const auto beside = [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n", 8); };
    const std::function<void()> readers[] = {
        [&] { Model::Parse("Fuzz", bytes); },
        [&] { Model::Parse("Fuzz", PackGltf(bytes, beside)); },
    };
    for (const auto& read : readers) {
        try {
            read();
        } catch (const DataError&) {
        }
    }
    return 0;
}
