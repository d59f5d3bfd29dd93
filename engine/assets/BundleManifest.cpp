/*
 * Keeps the lists of bundles that each bundle needs, and reads and writes them. Parse ends in the
 * constructor, which measures the chains from every listed bundle, so a manifest with a circle is
 * never handed out.
 */
#include "engine/assets/BundleManifest.h"

#include "engine/base/Bytes.h"

namespace engine {
namespace {

// Bundles are loaded by recursion, so a chain that is merely very long is refused along with a circle.
constexpr int MaxChain = 32;

// The length of the longest chain of dependencies that starts at the bundle.
int ChainLength(const BundleManifest& manifest, const std::string& bundle, int depth,
                std::map<std::string, int>& known)
{
    // This skips the check below, but the caller adds the remembered length to its own depth and
    // checks the sum.
    if (const auto found = known.find(bundle); found != known.end())
        return found->second;
    int length = 0;
    // Following nothing past the limit is what ends a circle: when A and B need each other, depth
    // climbs to 33, length stays 0, and 33 > 32 throws.
    if (depth <= MaxChain)
        for (const std::string& dependency : manifest.DirectDependencies(bundle))
            length = std::max(length, 1 + ChainLength(manifest, dependency, depth + 1, known));
    if (depth + length > MaxChain)
        throw DataError("the dependencies of " + bundle + " go round in a circle");
    return known[bundle] = length;
}

} // namespace

BundleManifest::BundleManifest(Dependencies dependencies) : m_dependencies(std::move(dependencies))
{
    // Shared by all the walks, so that a bundle needed by many is measured once.
    std::map<std::string, int> known;
    for (const auto& [bundle, needed] : m_dependencies)
        ChainLength(*this, bundle, 0, known);
}

std::shared_ptr<BundleManifest> BundleManifest::Parse(std::string_view bytes)
{
    ByteReader reader(bytes);
    Dependencies dependencies;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        const std::string bundle(reader.ReadText());
        // If a name comes twice, the later list replaces the earlier.
        dependencies[bundle] = reader.ReadTexts();
    }
    reader.ExpectEnd();
    return std::make_shared<BundleManifest>(std::move(dependencies));
}

std::string BundleManifest::Serialize() const
{
    ByteWriter writer;
    writer.WriteCount(m_dependencies.size());
    for (const auto& [bundle, needed] : m_dependencies) {
        writer.WriteText(bundle);
        writer.WriteTexts(needed);
    }
    return writer.Take();
}

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const
{
    const auto found = m_dependencies.find(bundle);
    // A bundle that is not listed counts as needing nothing, which makes it the end of a chain in
    // ChainLength.
    return found == m_dependencies.end() ? std::vector<std::string>() : found->second;
}

} // namespace engine
