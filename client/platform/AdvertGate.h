#pragma once

#include "client/core/Client.h"

#include <cstdint>

namespace client {

class KzNetObject;

// Interstitials come at most once in this many seconds, however many buttons ask for one: a player who
// browses the lobby sees one break, not one for every screen.
inline constexpr std::int64_t InterstitialGapSeconds = 180;

// Removal bought, or bought less than the advert table's interval ago. Without the table there is no
// interval to wait, and no interstitial.
bool AdvertsSpared(KzNetObject& player);
// Not spared, and the last interstitial is at least the gap ago.
bool InterstitialDue(KzNetObject& player);

enum class Interstitial { Inter, IAd };
// The gate of the natural breaks: shows the interstitial of that placement when one is due.
void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement);

} // namespace client
