#pragma once

#include "client/platform/AdvertService.h"

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace client {

// Adverts without an advertising service: a plain card that the player watches to the end or dismisses.
// Only a watched rewarded video pays.
class LocalAdvertService final : public AdvertService {
public:
    // The panel of the card, which is told whether the advert pays.
    static constexpr std::string_view CardPanel = "AdvertCardPanel";

    void Start(std::string_view appId, std::string_view appKey) override;
    void SetListener(AdvertFormat format, AdvertListener& listener) override;
    void Load(AdvertFormat format, const std::string& placement, const Extras& extras) override;
    bool IsReady(const std::string& placement) const override { return m_loaded.contains(placement); }
    void Show(const std::string& placement) override;

    // The card on show, if any.
    const std::optional<std::string>& Showing() const { return m_showing; }
    bool ShowingPays() const { return m_showingFormat == AdvertFormat::RewardedVideo; }
    // Each closes the card; false when none is on show.
    bool Watch();
    bool Dismiss();

private:
    void Tell(AdvertFormat format, AdvertEvent::Kind kind, const std::string& placement) const;

    bool m_started = false;
    std::array<AdvertListener*, 2> m_listeners{};
    std::map<std::string, AdvertFormat> m_formats;
    std::set<std::string> m_loaded;
    std::optional<std::string> m_showing;
    AdvertFormat m_showingFormat = AdvertFormat::Interstitial;
};

} // namespace client
