#pragma once

#include "client/app/ClientTypes.h"
#include "client/core/Managers.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/EngineTest.h"

namespace tests {

using namespace client;

// The engine with the client's types, where managers come into being as the test first uses them.
class ClientTest : public EngineTest {
protected:
    explicit ClientTest(WindowMode mode = WindowMode::Headless) : EngineTest(mode)
    {
        RegisterClientTypes(TypeRegistry::Get());
    }

    Managers m_managers;
};

} // namespace tests
