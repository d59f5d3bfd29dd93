#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/ui/guide/GuideNode.h"

#include <optional>
#include <vector>

namespace client {

// Runs the tutorial: the world state starts it when a new player enters the tutorial scene, and it runs the
// current step every frame until the last one is complete or the player skips the rest.
class GuideManager final : public ManagerTemplate<GuideManager> {
public:
    static constexpr std::string_view PanelName = "NewGuidePanel";

    // Opens the tutorial panel; the first step becomes current at the next frame.
    static void StartGuide();
    // Tells the server that the tutorial is over, and closes its panel.
    static void StopGuide();
    static bool IsRunning() { return HasInstance() && Self().m_running; }
    // The id of the current step; none before the first.
    static std::optional<int> CurrentStep();

    // Builds the steps anew from the table.
    void InitAllGuide();

private:
    void InitManager() override { InitAllGuide(); }
    void OnFrame() override;

    std::vector<GuideNode> m_guideNodes;
    std::optional<std::size_t> m_current;
    bool m_running = false;
};

} // namespace client
