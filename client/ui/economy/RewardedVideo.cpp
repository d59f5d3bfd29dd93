/*
 * Gives ADVManager the advert type, and the sign-in day if there is one, before starting the
 * video.
 */
#include "client/ui/economy/RewardedVideo.h"

namespace client {

void RequestRewardedVideo(AdvertType type, int signDay)
{
    ADVManager::SetAdvertType(type);
    if (signDay != ADVManager::NoSignDay)
        ADVManager::SetSignClickIndex(signDay);
    ADVManager::ShowVideo();
}

} // namespace client
