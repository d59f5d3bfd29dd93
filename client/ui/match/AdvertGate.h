#pragma once

#include "client/core/Client.h"

namespace client {

class KzNetObject;

// Shows the interstitial of that placement unless the player has bought them away, or did so less than the
// advert table's interval ago.
enum class Interstitial { Inter, IAd };
void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement);

} // namespace client
