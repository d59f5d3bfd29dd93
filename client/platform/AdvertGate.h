#pragma once

#include "client/core/Client.h"

namespace client {

class KzNetObject;

// Whether an interstitial is due: the player has not bought them away, or did so longer than the advert
// table's interval ago.
bool InterstitialDue(KzNetObject& player);

// Shows the interstitial of that placement when one is due.
enum class Interstitial { Inter, IAd };
void ShowInterstitialIfDue(KzNetObject* player, Interstitial placement);

} // namespace client
