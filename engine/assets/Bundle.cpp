/*
 * Finds entries by name, decodes them on demand and remembers each result per entry and requested
 * type. Decoders receive the bundle itself as their resolver, so references inside an asset come
 * back through Resolve, which ends in Load here or in a direct dependency. The record for a result
 * holds a weak reference, plus a strong pin while the bundle is open.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Bundle::Bundle(BundleFile file, std::vector<std::shared_ptr<Bundle>> dependencies)
    : m_file(std::move(file)), m_dependencies(std::move(dependencies))
{}

std::shared_ptr<Asset> Bundle::Load(std::string_view name, std::type_index type)
{
    // Names may repeat: the first entry that has a decoder for the type decides, and its result is
    // returned even when it is null.
    for (const BundleFile::Entry& entry : m_file.entries) {
        const auto* decode =
            entry.name == name ? AssetLibrary::Get().FindDecoder(entry.format, type) : nullptr;
        if (!decode)
            continue;

        // The key holds the entry's address, so the entries must stay in place once loading has
        // begun. A nested Load may insert into the map; std::map keeps this reference valid.
        Decoded& decoded = m_decoded[{&entry, type}];
        std::shared_ptr<Asset> asset = decoded.asset.lock();
        // An asset that refers to itself, however indirectly, finds nothing there.
        if (!asset && !std::exchange(decoded.decoding, true)) {
            Guarded(Name() + ':' + entry.name, [&] {
                asset = (*decode)({entry.name, entry.bytes, shared_from_this()});
            });
            // A whole new record also clears the decoding flag, so after a null result the next
            // Load tries again.
            decoded = {.asset = asset};
            if (asset)
                asset->SetName(entry.name);
        }
        if (m_open)
            decoded.pin = asset;
        return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> Bundle::Resolve(std::string_view reference, std::type_index type)
{
    // "ui:Button" asks the bundle "ui" for "Button"; without a colon the whole text is a name in
    // this bundle.
    const std::size_t colon = reference.find(':');
    if (colon == reference.npos)
        return Load(reference, type);

    const std::string_view bundleName = reference.substr(0, colon);
    const auto dependency = std::ranges::find(m_dependencies, bundleName, &Bundle::Name);
    Bundle* bundle = bundleName == Name()                 ? this
                     : dependency != m_dependencies.end() ? dependency->get()
                                                          : nullptr;
    return bundle ? bundle->Load(reference.substr(colon + 1), type) : nullptr;
}

void Bundle::Unload()
{
    m_open = false;
    for (auto& [key, decoded] : m_decoded)
        decoded.pin = nullptr;
}

void Bundle::ReleaseUnused()
{
    // A count of one means that the pin is the last owner. An asset held by another that is
    // released later in this loop stays until the next call.
    for (auto& [key, decoded] : m_decoded)
        if (decoded.pin.use_count() == 1)
            decoded.pin = nullptr;
}

} // namespace engine
