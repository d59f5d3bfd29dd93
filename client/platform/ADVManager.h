#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/platform/AdvertService.h"

#include <memory>
#include <string>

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

    // A placement that is not ready is only loaded, and nothing shows.
    static void ShowVideo() { Self().Show(Self().m_video); }
    static void ShowInterVideo() { Self().Show(Self().m_inter); }
    static void ShowIAdVideo() { Self().Show(Self().m_iAd); }
    // The break before a button acts or after a match: ShowIAdVideo, unless the player has paid to be spared.
    static void ShowIAdVideoIfDue();

    static void LoadVideo();
    static void LoadInterVide();
    static void LoadIAdVideo();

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

private:
    struct Placement {
        AdvertFormat format;
        std::unique_ptr<AdvertListener> listener;
        std::string id;
        bool isListening = false;
    };

    void OnCreateInstance() override;
    void InitSDK();
    void Load(Placement& placement);
    void Show(Placement& placement);
    void SendSignIn(bool doubled);
    void SendMeal();

    Placement m_video{AdvertFormat::RewardedVideo};
    Placement m_inter{AdvertFormat::Interstitial};
    Placement m_iAd{AdvertFormat::Interstitial};
    std::unique_ptr<AdvertService> m_service;
    AdvertType m_ADVReward = AdvertType::nullType;
    int m_SignClickIndex = NoSignDay;
    std::string m_MealAcceptName;
};

} // namespace client
