#include "client/net/RvProtocolAdapter.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestLinks.h"

using namespace client;

// The input is what a server sends, from the bytes of the socket through to the applied objects.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ManualClock clock;
    const Time time(clock);
    const TypeRegistry types;
    Scene scene;
    const Managers managers;
    tests::TestLinks::Install();

    RvProtocolAdapter adapter;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string_view piece : {bytes.substr(0, size / 2), bytes.substr(size / 2)}) {
        adapter.FeedData(piece);
        scene.RunFirstFrames();
        scene.RunUpdates();
    }
    return 0;
}
