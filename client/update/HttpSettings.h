#pragma once

#include <chrono>
#include <filesystem>

namespace client {

// What every download of the updater shares. Set before a transfer starts.
struct HttpSettings {
    // A transfer that receives nothing for this long fails.
    static inline std::chrono::seconds stallTimeout{20};
    static inline std::chrono::seconds connectTimeout{15};
    // A text such as a configuration must be whole by then, however slowly it trickles in.
    static inline std::chrono::seconds textTimeout{60};
    // Certificates to trust in place of the system's, for a server made up for a test.
    static inline std::filesystem::path authorities;
};

} // namespace client
