#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/lobby/AdsPane.h"

namespace client {

struct DeathAdvPanelManifest : Manifest {
    HIDESEEK_WIDGET(AdsPane, adsPanel);
};

// Offers a player who is out a video, or to be rid of adverts. The match display opens it on being caught.
class DeathAdvPanel final : public Panel<DeathAdvPanelManifest> {
public:
    static void Describe(TypeBuilder<DeathAdvPanel>& type);

private:
    void Init() override;
    void OnStart() override { CloseAdsPanel(); }
    void OnUpdate() override;

    void CloseButClick() { CloseSelf(); }
    void WatchButClick();
    void OpenAdsClick() { m_manifest.adsPanel->Open(); }
    void CloseAdsPanel() { m_manifest.adsPanel->Close(); }
    void RemoveAdsBut();

    std::shared_ptr<KzNetObject> m_player;
};

} // namespace client
