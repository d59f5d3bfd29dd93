#pragma once

#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/controls/TeamWatch.h"

#include <string_view>

namespace client {

// Carries out what the local hider asks for. Cooldowns are the interface's and the server's business.
class HiderCompoment final : public Compoment {
public:
    static constexpr std::string_view HiderObjRec = "HiderObjRec";

    void OnCreate(BaseEntity& entity) override;
    void OnUpdate() override;

private:
    static constexpr int StateColumn = 7;

    void LookOther();
    void OnChangeModelComplete(CustomParam& args);

    Handle<PlayerInputCompoment> m_input;
    TeamWatch m_watch{HiderObjRec, StateColumn};
    // Set and never read.
    bool m_isFirstInit = true;
};

} // namespace client
