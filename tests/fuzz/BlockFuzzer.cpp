/*
 * Decompresses arbitrary bytes into two differently filled buffers and aborts if the results
 * differ, while a DataError is an accepted refusal.
 */
#include "client/net/wire/BlockCodec.h"
#include "engine/base/Bytes.h"

#include <cstdlib>
#include <vector>

using namespace client;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view block(reinterpret_cast<const char*>(data), size);
    try {
        // The block announces its own size, so the cap of 262144 keeps a tiny input from demanding
        // a huge buffer.
        const std::size_t announced = std::min<std::size_t>(BlockCodec::sizeDecompressed(block, 0), 1 << 18);
        // The result must not depend on what an earlier message left in the destination.
        std::vector<char> first(announced, 'a');
        std::vector<char> second(announced, 'b');
        BlockCodec::decompress(block, 0, first);
        BlockCodec::decompress(block, 0, second);
        if (first != second)
            std::abort();
    } catch (const engine::DataError&) {
    }
    return 0;
}
