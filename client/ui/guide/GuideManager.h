#pragma once

#include "client/core/ManagerTemplate.h"

namespace client {

// Runs the tutorial: the world state starts it when a new player enters the tutorial scene.
class GuideManager final : public ManagerTemplate<GuideManager> {
public:
    // Starts from the first step and opens the tutorial panel.
    static void StartGuide();
    static bool IsRunning() { return HasInstance() && Self().m_running; }

private:
    void InitManager() override {}

    // None before the first step has begun.
    int m_currentStep = -1;
    bool m_running = false;
};

} // namespace client
