#pragma once

#include "client/ui/framework/PanelManager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Locator.h"

namespace tests {

// Has tests/content/panels/BenchPanel.xml open.
class BenchTest : public ClientTest {
protected:
    BenchTest() : m_bench(PanelManager::OpenPanel("BenchPanel")) { RunFrames(); }

    // The first such component on an object of that name, active or not.
    template <class T>
    T& Get(std::string_view name) const
    {
        for (const Handle<T>& component : m_bench->Owner().GetComponentsInChildren<T>(Inactive::Include))
            if (component->Owner().Name() == name)
                return *component;
        throw std::runtime_error(fmt::format("the bench has no {}", name));
    }

    Handle<UIBase> m_bench;
};

} // namespace tests
