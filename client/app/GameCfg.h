#pragma once

#include <cstdint>
#include <string>

namespace client {

// Defaults of the client that nothing reads; the installation's clientConfig.json is what counts.
struct GameCfg {
    std::string use_update = "0";
    std::string app_version = "1.0";
    std::string domains = "127.0.0.1";
    std::string pack_version = "0";
    std::string server_version = "201908021057";
    std::string pf_code = "1001";
    std::int32_t versionCode = 0;
};

} // namespace client
