/*
 * Opens a bundle of the compiled content by name, its dependencies first and recursively, and
 * keeps every one in m_bundles so that they live as long as the test.
 */
#include "tests/support/CompiledMap.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Files.h"

namespace tests {

std::shared_ptr<Bundle> CompiledMapTest::Open(const std::string& name)
{
    const DeviceInfo& device = Device::Info();
    BundleFile file =
        BundleFile::Parse(ReadFile(device.contentFolder / PlatformFolder(device.platform) / name).value());
    for (const std::string& dependency : file.dependencies)
        Open(dependency);
    return m_bundles.emplace_back(AssetLibrary::Get().Open(std::move(file)));
}

} // namespace tests
