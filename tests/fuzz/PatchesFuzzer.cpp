#include "client/update/RequestInfo.h"
#include "engine/base/Bytes.h"

#include <cstdint>
#include <string>

using namespace client;

// The input is read as a pack list; only a DataError may come of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(data, data + size);
    try {
        const RequestInfo info = UpdaterUtils::ParseRequestInfo(text);
        for (const RequestFileInfo& file : info.filelist)
            static_cast<void>(UpdaterUtils::IsPlainFileName(file.name));
    } catch (const DataError&) {
    }
    return 0;
}
