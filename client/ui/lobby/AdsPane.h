#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

// The offer to be spared the interstitials. Its look is the theme's <ads-pane>.
class AdsPane final : public Component, private WidgetHelpers {
public:
    static void Describe(TypeBuilder<AdsPane>& type);

    void Open();
    void Close() { Owner().SetActive(false); }
    // For every frame: the buy button, the time until it returns, or that the player needs none.
    void Refresh(KzNetObject& player);
    // A text in the place of the buy button.
    void HideOffer();

private:
    Handle<Text> m_SignText;
    Handle<Text> m_RewardScreenText;
    Handle<Text> m_TimeText;
    Handle<TriggerListener> m_SignButtong;
    // The diamonds that the buy button spends, from the advert removal's row of the diamond packs.
    Handle<Text> m_PriceText;
};

} // namespace client
