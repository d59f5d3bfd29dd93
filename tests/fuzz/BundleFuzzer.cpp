#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/base/Bytes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

using namespace engine;

// The input is read as a bundle file, and as each of the two formats that are the loader's own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(data, data + size);
    TypeRegistry types;
    types.Add<Component>("Component");
    types.Add<Transform, Component>("Transform");
    const Scene scene;

    const std::function<void()> readers[] = {
        [&] { BundleFile::Parse(bytes); },
        [&] { BundleManifest::Parse(bytes); },
        [&] { Template(TemplateData::Parse(bytes), nullptr).Instantiate(); },
    };
    for (const auto& read : readers) {
        try {
            read();
        } catch (const DataError&) {
        } catch (const std::length_error&) {
            // More layer names than there is room for.
        }
    }
    return 0;
}
