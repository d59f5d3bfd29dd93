#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

struct HookHintPanelManifest : Manifest {};

// The idle warning. NewCombatPanel opens it, and leaves the match if it is still open at the result.
class HookHintPanel final : public Panel<HookHintPanelManifest> {
public:
    static constexpr std::string_view Name = "HookHintPanel";

    static void Describe(TypeBuilder<HookHintPanel>& type) { HIDESEEK_HANDLERS(type, CloseClick); }

private:
    void CloseClick() { CloseSelf(); }
};

} // namespace client
