#pragma once

#include "engine/assets/Bundle.h"
#include "tests/support/EngineTest.h"

namespace tests {

// Opens bundles of the compiled content.
class CompiledMapTest : public EngineTest {
protected:
    // With what it depends on.
    std::shared_ptr<Bundle> Open(const std::string& name);

    std::vector<std::shared_ptr<Bundle>> m_bundles;
};

} // namespace tests
