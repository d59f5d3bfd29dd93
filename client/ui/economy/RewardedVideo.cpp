#include "client/ui/economy/RewardedVideo.h"

#include "engine/base/Log.h"

namespace client {

// The bridge's implementation joins the tree separately; until then a request is only logged.
#if __has_include("client/platform/ADVManager.cpp")
void RequestRewardedVideo(AdvertType type, int signDay)
{
    ADVManager::SetAdvertType(type);
    if (signDay != ADVManager::NoSignDay)
        ADVManager::SetSignClickIndex(signDay);
    ADVManager::ShowVideo();
}
#else
void RequestRewardedVideo(AdvertType type, int signDay)
{
    Log::Info("no advert bridge in this build for the video of {} (day {})", static_cast<int>(type), signDay);
}
#endif

} // namespace client
