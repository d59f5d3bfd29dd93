#pragma once

#include "client/platform/ADVManager.h"

namespace client {

// Asks the advert bridge for a rewarded video that pays for this; a sign-in names its day.
void RequestRewardedVideo(AdvertType type, int signDay = ADVManager::NoSignDay);

} // namespace client
