#pragma once

#include "client/ui/framework/UIBase.h"
#include "engine/base/CallbackList.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace client {

// On a dialog inside a panel: the dialog and its dim are drawn, and take the pointer, above every panel of
// its band that was open when it appeared, so that none of them stays bright over it; panels opened later
// still come above it.
class DimLayer final : public Component {
public:
    static void Describe(TypeBuilder<DimLayer>& /*type*/) {}

    // Every dialog on show takes its place again; the panel manager calls this once it has sorted the panels.
    static void RaiseAll();
    // As a dialog comes on show.
    static CallbackList<>& Shown() { return s_shownCallbacks; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Raise();

    std::vector<Handle<UIBase>> m_below;
    // When it last appeared, so that of two dialogs of one panel the later is drawn above.
    std::uint64_t m_shown = 0;
    static inline std::uint64_t s_shown = 0;
    static inline std::vector<Handle<DimLayer>> s_shownLayers;
    static inline CallbackList<> s_shownCallbacks;
};

} // namespace client
