#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

struct AdvertCardPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, message);
    HIDESEEK_WIDGET(Transform, gift);
    HIDESEEK_WIDGET(Transform, plain);
};

// The card of an advert shown without an advertising service. Watching it to the end is what a rewarded
// advert pays for; the card closes either way. Its argument says whether it pays.
class AdvertCardPanel final : public Panel<AdvertCardPanelManifest> {
public:
    static void Describe(TypeBuilder<AdvertCardPanel>& type);

private:
    void OnStart() override;
    void OnClose() override { Dismiss(); }
    void Destroy() override { Dismiss(); }

    void WatchClick();
    void SkipClick();
    // A card that goes without an answer, with its scene say, is dismissed.
    static void Dismiss();
};

} // namespace client
