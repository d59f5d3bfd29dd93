#include "tests/support/TestFolder.h"

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would make what its globals hold look leaked.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    // Libraries keep their caches inside the build tree, and no test depends on the machine's time zone.
    setenv("XDG_CACHE_HOME", (tests::BuildFolder() / "cache").c_str(), 1);
    setenv("TZ", "UTC", 1);
#ifdef __SANITIZE_ADDRESS__
    // The leak check at exit can crash while the software renderer's threads wind down.
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
