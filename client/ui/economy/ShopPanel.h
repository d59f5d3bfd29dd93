#pragma once

#include "client/fx/preview/RenderRotation.h"
#include "client/ui/framework/Panel.h"

namespace client {

struct ShopPanelManifest : Manifest {
    HIDESEEK_WIDGET(RenderRotation, renderrotation);
    HIDESEEK_WIDGET(TriggerListener, returnButton);
};

// An older shop page that nothing opens any more: the player's own model, and a way back.
class ShopPanel final : public Panel<ShopPanelManifest> {
public:
    static void Describe(TypeBuilder<ShopPanel>& /*type*/) {}

private:
    void Init() override;
    void OnStart() override;
    void ReturnClick(EventTriggerType kind, Object& pressed);

    std::shared_ptr<KzNetObject> m_player;
    bool m_shown = false;
};

} // namespace client
