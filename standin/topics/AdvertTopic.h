#pragma once

#include "standin/Topic.h"

namespace client {
struct AdvertVideo;
}

namespace standin {

// Pays for the lobby's videos, offers more after a wait, and sells a while without interstitials.
class AdvertTopic final : public Topic {
public:
    explicit AdvertTopic(Server& server);

    void OnPlayerCreated(Player& player) override;
    void OnTick(float seconds) override;

private:
    void OnPrize(Player& player);
    void OnBuyTime(Player& player);

    const AdvertVideo& m_pacing;
};

} // namespace standin
