/*
 * Runs three advert placements through one replaceable service. Load attaches a placement's
 * listener before it requests an advert, and Show either plays the advert or requests one for
 * later. Events come back through the listeners: a closed advert triggers a new load, and a reward
 * event calls SendReward. What that pays depends on the state a panel left in m_ADVReward,
 * m_SignClickIndex and m_MealAcceptName.
 */
#include "client/platform/ADVManager.h"

#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/platform/GameQueries.h"
#include "client/platform/LocalAdvertService.h"
#include "client/platform/PlatformManager.h"
#include "engine/base/Log.h"

namespace client {
namespace {

const AdvertService::Extras LoadExtras = {{"UserId", "test_user_id"}};

std::string_view EventName(AdvertEvent::Kind kind)
{
    using enum AdvertEvent::Kind;
    switch (kind) {
    case Loaded: return "Load";
    case LoadFailed: return "LoadFail";
    case Shown: return "Show";
    case ShowFailed: return "FailedToShow";
    case PlayStarted: return "StartPlayingVideo";
    case PlayEnded: return "EndPlayingVideo";
    case PlayFailed: return "FailedToPlayVideo";
    case Clicked: return "Click";
    case Closed: return "Close";
    case Rewarded: return "Reward";
    }
    return "";
}

// Payment hangs on the Rewarded event alone, so a video that merely ended or closed pays nothing.
// Closing loads the next video, because showing uses the loaded one up.
class RewardedVideoListener final : public AdvertListener {
    void OnAdvertEvent(const AdvertEvent& event) override
    {
        using enum AdvertEvent::Kind;
        switch (event.kind) {
        case Rewarded: ADVManager::SendReward(); return Log::Info("onReward");
        case Closed: ADVManager::LoadVideo(); return Log::Info("onRewardedVideoAdPlayClosed");
        case Loaded: return Log::Info("onRewardedVideoAdLoaded");
        case LoadFailed: return Log::Info("onRewardedVideoAdLoadFail");
        case Shown: return;
        case PlayStarted: return Log::Info("onRewardedVideoAdPlayStart");
        case PlayEnded: return Log::Info("onRewardedVideoAdPlayEnd");
        case ShowFailed:
        case PlayFailed: return Log::Info("onRewardedVideoAdPlayFail");
        case Clicked: return Log::Info("onRewardedVideoAdPlayClicked");
        }
    }
};

// The service has one listener for every interstitial, so the one made last hears them all.
class InterstitialListener final : public AdvertListener {
public:
    // The text behind events is not copied, so it must outlive the listener; the placements pass
    // string literals.
    InterstitialListener(std::string_view events, void (*reload)()) : m_events(events), m_reload(reload) {}

private:
    void OnAdvertEvent(const AdvertEvent& event) override
    {
        if (event.kind == AdvertEvent::Kind::Closed)
            m_reload();
        // A close of the second interstitial with id "x" logs "Advert callback onIAdClose :x".
        std::string line =
            fmt::format("Advert callback {}{} :{}", m_events, EventName(event.kind), event.placement);
        if (!event.code.empty() || !event.message.empty())
            line += fmt::format("--code:{}--msg:{}", event.code, event.message);
        Log::Info(line);
    }

    std::string_view m_events;
    void (*m_reload)();
};

// Placements must differ, or one would take the other's advert.
std::string PlacementId(std::string_view setting)
{
    std::string id = PlatformManager::BuildSetting(setting);
    if (!id.empty())
        return id;
    Log::Warning("The client configuration names no {}", setting);
    // The three setting names differ, so falling back to them still keeps the placements apart.
    return std::string(setting);
}

} // namespace

// The ids and the service must be in place before the loads, which use both. The loaders go
// through Self(), so it has to yield this instance already at this point.
void ADVManager::OnCreateInstance()
{
    m_video.id = PlacementId(VideoSetting);
    m_inter.id = PlacementId(InterSetting);
    m_iAd.id = PlacementId(IAdSetting);
    if (!m_service)
        m_service = std::make_unique<LocalAdvertService>();
    InitSDK();
    LoadVideo();
    LoadInterVide();
    LoadIAdVideo();
}

void ADVManager::InitSDK()
{
    m_service->Start(PlatformManager::BuildSetting(AppIdSetting),
                     PlatformManager::BuildSetting(AppKeySetting));
}

// The service must not be null, as it is started at once. Listeners are kept and reused; the
// manager owns them, and m_service is declared after the placements, so it is destroyed before
// them.
void ADVManager::SetService(std::unique_ptr<AdvertService> service)
{
    ADVManager& self = Self();
    self.m_service = std::move(service);
    // Without this, Load would take the listeners for registered and the new service would have
    // none.
    for (Placement* placement : {&self.m_video, &self.m_inter, &self.m_iAd})
        placement->isListening = false;
    self.InitSDK();
    LoadVideo();
    LoadInterVide();
    LoadIAdVideo();
}

void ADVManager::LoadVideo()
{
    Self().Load(Self().m_video);
}

void ADVManager::LoadInterVide()
{
    Self().Load(Self().m_inter);
}

void ADVManager::LoadIAdVideo()
{
    Self().Load(Self().m_iAd);
}

void ADVManager::Load(Placement& placement)
{
    if (!placement.listener) {
        if (placement.format == AdvertFormat::RewardedVideo)
            placement.listener = std::make_unique<RewardedVideoListener>();
        else
            placement.listener = std::make_unique<InterstitialListener>(
                placement.events,
                &placement == &m_inter ? &ADVManager::LoadInterVide : &ADVManager::LoadIAdVideo);
    }
    // Registered once per service, and before the load so that its events have a receiver. The
    // usual load order leaves m_iAd's listener in place for interstitials; m_inter is then loaded
    // again when Show finds it not ready.
    if (!placement.isListening) {
        m_service->SetListener(placement.format, *placement.listener);
        placement.isListening = true;
    }
    m_service->Load(placement.format, placement.id, LoadExtras);
}

// A false result means that only a load was requested; the caller has to ask again later, as
// nothing shows by itself once the advert arrives.
bool ADVManager::Show(Placement& placement)
{
    if (!m_service->IsReady(placement.id)) {
        Load(placement);
        return false;
    }
    m_service->Show(placement.id);
    return true;
}

void ADVManager::SendReward()
{
    ADVManager& self = Self();
    // The type is taken out before paying, so a second reward event finds nullType and pays
    // nothing.
    const AdvertType reward = std::exchange(self.m_ADVReward, AdvertType::nullType);
    switch (reward) {
    case AdvertType::nullType:
    case AdvertType::deadVide: return;
    case AdvertType::FreeAdmission:
        return NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ADVERT_PRIZE, CustomParam());
    case AdvertType::SignIn: return self.SendSignIn(true);
    case AdvertType::Supplementary: return self.SendSignIn(false);
    case AdvertType::MealAccept: return self.SendMeal();
    case AdvertType::OpenCanFree: GameQueries::CallPanel("WareHousePanel", "OpenCanFree"); return;
    case AdvertType::ActiveReward:
        GameQueries::CallPanel("CareerPanel", "AcceptActiveRewardMethod", 1);
        return;
    }
}

// A watched day counts double; a missed day is made up, except the first, which cannot be missed.
void ADVManager::SendSignIn(bool doubled)
{
    if (m_SignClickIndex == NoSignDay || (!doubled && m_SignClickIndex == 0))
        return;
    // A doubled day 7 is sent as day 0, while a made-up day 7 stays 7: the messages carry (0, 1)
    // and (7, 0). A doubled day 3 gives (3, 1).
    const int day = doubled && m_SignClickIndex == 7 ? 0 : m_SignClickIndex;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_SIGN_IN, day, doubled ? 1 : 0);
    // Forgetting the day means that another sign-in reward needs a newly chosen one.
    m_SignClickIndex = NoSignDay;
}

void ADVManager::SendMeal()
{
    // The name is cleared even when nothing can be sent.
    const std::string meal = std::exchange(m_MealAcceptName, {});
    // Noon is row 0 of MealRec and night is row 1; any other name, the empty one included, gives
    // -1 and sends nothing.
    const int row = meal == "noon" ? 0 : meal == "night" ? 1 : -1;
    const auto player = KzNetObjectManager::HasInstance() ? KzNetObjectManager::MainPlayer() : nullptr;
    if (row < 0 || !player)
        return;
    // The server gets the number in column 0 of that row, not the row itself.
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GET_MEAL_PRIZE,
                               player->GetRecordValue("MealRec", row, 0).GetInt32());
}

} // namespace client
