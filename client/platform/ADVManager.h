#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/platform/AdvertService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// What a watched video pays.
enum class AdvertType {
    nullType,
    FreeAdmission,
    SignIn,
    Supplementary,
    deadVide,
    MealAccept,
    OpenCanFree,
    ActiveReward
};

// Keeps a rewarded video and two interstitials loaded, shows them on request, and pays for a watched video.
class ADVManager final : public ManagerSingleton<ADVManager> {
public:
    static constexpr int NoSignDay = -1;

    // A placement that is not ready is only loaded, and nothing shows; true when it showed.
    static bool ShowVideo() { return Self().Show(Self().m_video); }
    static bool ShowInterVideo() { return Self().Show(Self().m_inter); }
    static bool ShowIAdVideo() { return Self().Show(Self().m_iAd); }
    static void LoadVideo();
    static void LoadInterVide();
    static void LoadIAdVideo();

    // Server milliseconds of the last interstitial shown by the gate, which spaces them out.
    static std::optional<std::int64_t> LastInterstitial() { return Self().m_lastInterstitial; }
    static void NoteInterstitial(std::int64_t serverMs) { Self().m_lastInterstitial = serverMs; }

    // A panel sets these right before ShowVideo.
    static void SetAdvertType(AdvertType type) { Self().m_ADVReward = type; }
    static int SignClickIndex() { return Self().m_SignClickIndex; }
    static void SetSignClickIndex(int day) { Self().m_SignClickIndex = day; }
    // "noon" or "night".
    static void SetMealAcceptName(std::string meal) { Self().m_MealAcceptName = std::move(meal); }

    // Pays once. OpenCanFree and ActiveReward call the open panel's registered method: OpenCanFree() of
    // WareHousePanel, AcceptActiveRewardMethod(int) of CareerPanel.
    static void SendReward();

    // Takes the place of the local advert cards, and loads every placement anew.
    static void SetService(std::unique_ptr<AdvertService> service);
    static AdvertService& Service() { return *Self().m_service; }

    // The settings of the client configuration that name the service's ids and key.
    static constexpr std::string_view AppIdSetting = "advert_app_id";
    static constexpr std::string_view AppKeySetting = "advert_app_key";
    static constexpr std::string_view VideoSetting = "advert_video_unit";
    static constexpr std::string_view InterSetting = "advert_inter_unit";
    static constexpr std::string_view IAdSetting = "advert_iad_unit";

private:
    struct Placement {
        AdvertFormat format;
        // Names its listener's events in the log.
        std::string_view events;
        std::unique_ptr<AdvertListener> listener;
        std::string id;
        bool isListening = false;
    };

    void OnCreateInstance() override;
    void InitSDK();
    void Load(Placement& placement);
    bool Show(Placement& placement);
    void SendSignIn(bool doubled);
    void SendMeal();

    Placement m_video{AdvertFormat::RewardedVideo, "onRewardedVideoAd"};
    Placement m_inter{AdvertFormat::Interstitial, "onInterstitialAd"};
    Placement m_iAd{AdvertFormat::Interstitial, "onIAd"};
    std::unique_ptr<AdvertService> m_service;
    AdvertType m_ADVReward = AdvertType::nullType;
    int m_SignClickIndex = NoSignDay;
    std::string m_MealAcceptName;
    std::optional<std::int64_t> m_lastInterstitial;
};

} // namespace client
