#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/platform/MinorsKit.h"

#include <memory>
#include <string_view>

namespace client {

// Runs the store's play-time limits for the player, and tells the kit when a minor enters and leaves.
class AntiAddictionManager final : public ManagerTemplate<AntiAddictionManager> {
public:
    static void onAntiAddictionStartup(bool useTapLogin, std::string_view userIdentifier);
    static void onAntiAddictionLogout();
    static bool CheckWorldState();

    // Takes the place of the local kit.
    static void SetKit(std::unique_ptr<MinorsKit> kit);
    static MinorsKit& Kit() { return *Self().m_kit; }

private:
    void InitManager() override;
    void onAntiAddictionCallback(int code);
    static void onAntiAddictionException(std::string_view text);

    std::unique_ptr<MinorsKit> m_kit;
};

} // namespace client
