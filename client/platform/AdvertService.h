#pragma once

#include <map>
#include <string>
#include <string_view>

namespace client {

enum class AdvertFormat { RewardedVideo, Interstitial };

struct AdvertEvent {
    enum class Kind {
        Loaded,
        LoadFailed,
        Shown,
        ShowFailed,
        PlayStarted,
        PlayEnded,
        PlayFailed,
        Clicked,
        Closed,
        Rewarded
    };

    Kind kind;
    std::string placement;
    // Of a failure.
    std::string code;
    std::string message;
};

class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void OnAdvertEvent(const AdvertEvent& event) = 0;
};

// What the client needs of an advertising service. Events come on the main thread.
class AdvertService {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~AdvertService() = default;

    virtual void Start(std::string_view appId, std::string_view appKey) = 0;
    // There is one listener for all placements of a format. It outlives the service.
    virtual void SetListener(AdvertFormat format, AdvertListener& listener) = 0;
    virtual void Load(AdvertFormat format, const std::string& placement, const Extras& extras) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    // Uses the loaded advert up.
    virtual void Show(const std::string& placement) = 0;
};

} // namespace client
