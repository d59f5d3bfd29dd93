#pragma once

#include "engine/base/Asset.h"

namespace engine {

// A document or any other block of bytes, kept as it is.
class TextAsset final : public Asset {
public:
    static constexpr const char* Format = "text";

    explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& Text() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace engine
