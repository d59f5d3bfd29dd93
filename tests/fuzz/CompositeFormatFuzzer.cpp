#include "engine/base/CompositeFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string arguments[] = {"one", "二"};
    try {
        engine::FormatComposite({data, size}, arguments);
    } catch (const engine::FormatError&) {
        // The one way in which a format may be refused.
    }
    return 0;
}
