#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A bundle as it is stored: a named set of assets, each a block of bytes in some format.
struct BundleFile {
    struct Entry {
        std::string name;
        // Says which decoders can read the bytes: "text", "template", "png"...
        std::string format;
        std::string bytes;
    };

    std::string name;
    // The bundles that the assets refer into.
    std::vector<std::string> dependencies;
    std::vector<Entry> entries;

    std::string Serialize() const;
    // Checks the whole file, the object trees of its templates included; throws DataError.
    static BundleFile Parse(std::string_view bytes);
};

} // namespace engine
