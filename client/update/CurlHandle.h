#pragma once

#include "engine/host/HttpTransfer.h"

#include <string>

namespace client {

// One transfer with the settings every download shares: the system's certificates, no keep-alive, HTTP 1.0
// over TLS, failure on an error status and on a stall.
class CurlHandle : public engine::HttpTransfer {
public:
    explicit CurlHandle(const std::string& url);

    // Redirects are not followed: why the answer is one, or "".
    std::string Redirected() const;
};

// The whole body of a small file, such as a configuration; "" and an error when it fails. Without `keep` the
// body is only received, whatever its size, as a check that it can be had.
struct HttpText {
    std::string text;
    std::string error;
};
HttpText FetchText(const std::string& url, bool keep = true);

} // namespace client
