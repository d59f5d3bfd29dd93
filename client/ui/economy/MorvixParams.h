#pragma once

#include <string>

namespace client {

// What a payment service would be told about a purchase. None is connected, so nothing reads it.
struct MorvixParams {
    static inline std::string ProductId;
    static inline std::string ProductName;
    static inline float price = 0;
    static inline std::string orderNo;
    static inline std::string extrasParams;
};

} // namespace client
