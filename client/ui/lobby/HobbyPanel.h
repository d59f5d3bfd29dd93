#pragma once

#include "client/ui/framework/Panel.h"
#include "client/ui/framework/SimpleTween.h"
#include "client/ui/framework/TimerCompoment.h"
#include "client/ui/social/ChatData.h"

namespace client {

struct AdvertVideo;

struct Prop_Info {
    std::string propname;
    std::string propvalue;
    int Category = 0;
    std::string partvalue;
    int total = 0;
};

struct HobbyPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, goldcoin);
    HIDESEEK_WIDGET(Text, diamond);
    HIDESEEK_WIDGET(Text, inputText);
    HIDESEEK_WIDGET(Text, starmsg);
    HIDESEEK_WIDGET(Transform, videoRef);
    HIDESEEK_WIDGET(Text, videoRefText);
    HIDESEEK_WIDGET(Transform, rewardScreen);
    HIDESEEK_WIDGET(Transform, adsPanel);
    HIDESEEK_WIDGET(SimpleTween, toptween);
    HIDESEEK_WIDGET(SimpleTween, bottomtween);
    HIDESEEK_WIDGET(Transform, friendred);
    HIDESEEK_WIDGET(Transform, mailred);
    HIDESEEK_WIDGET(Transform, kzforum);
    HIDESEEK_WIDGET(Transform, videoGo);
    HIDESEEK_WIDGET(Text, m_IndulgeNum);
    HIDESEEK_WIDGET(Transform, m_CountDownGo);
    HIDESEEK_WIDGET(TimerCompoment, m_TimerCompoment_LookAVLastTime);
    HIDESEEK_WIDGET(Transform, m_BulletinBoard);
    HIDESEEK_WIDGET(Text, m_BulletinBoardText);
    HIDESEEK_WIDGET(Transform, m_No_Ads);
};

// The main lobby: the player's money, the newest chat line, the advert offers and the way to every other
// screen.
class HobbyPanel final : public Panel<HobbyPanelManifest> {
public:
    static constexpr std::string_view Diamonds = "Diamonds";
    static constexpr std::string_view GoldCoin = "GoldCoin";
    static constexpr std::string_view friend_request_rec = "friend_request_rec";
    static constexpr std::string_view recordName = "RecvLetterRec";
    static constexpr std::string_view antiAddiction = "tourist_notice_cfg";

    static void Describe(TypeBuilder<HobbyPanel>& type);

    // Seconds as "1:5", or "0" when none are left.
    static std::string SwitchTime(float seconds);
    // Seconds with Chinese unit words.
    static std::string ConversionTime(float seconds);
    // Describes a purchase of that product by the player.
    static void ExtrasParams(std::string_view productId);

    // The opening list of "MatchPanel" from reply 2 of a queue: the queue's numbers, then its leader, then
    // the kind ("team" or "clone") unless it is empty.
    static Pooled<CustomParam> QueueOpening(const CustomParam& reply, std::string_view type);

    // Whether the mail dot is lit: some letter is unread, or read with its attachment still to be taken.
    static bool MailWaiting(KzNetObject& player);
    static bool HasAccessory(std::string_view document);

    // Shows the notice for guests, after a moment.
    Routine BoardTween();
    void RemoveAd(CustomParam& args);
    void OnDiamondPayy(std::string_view /*orderNo*/) {}

    // The role that last entered the lobby.
    static inline std::int64_t guid = 0;
    static inline std::string roleName;
    static inline std::string extrasParams;

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;
    void OnClose() override;
    void Destroy() override { OnClose(); }

    void PropCallBack(KzNetObject& player, std::string_view name, const Param& before, const Param& value);
    void FriendRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column, std::span<const Param>);
    void MailRecCallBack(KzNetobjectRecordChangeTypes change, int row, int column, std::span<const Param>);
    bool ShowFriendRedPoint() const;
    bool ShowMailRedPoint() const;

    static void InitWorldData();
    void SetNewMsg(ClientChat_ChildMsg channel, const std::string& speakname = {});
    void ChatReadyCallBack() { SetNewMsg(CHATTYPE_WORLD); }
    void ChatDataCallBack(CustomParam& args);
    void ChangeLanguageCallBack();

    void StartBtn();
    void WareHouseClick();
    void BuyShopClick();
    void OpenSettingClick();
    void OpenChatPanel();
    void OpenCarrerPanel();
    void OpenRankPanel();
    void BattleClick();
    void PlayVideo();
    void OpenFriendPanel();
    void OpenMailPanel();
    void OpenBuyDiamondPanel();
    void OpenReplaceDiamondPanel();
    void BulletinBoardButtonClick();
    void EjectTouristLoginBut();
    void OpenBluur();
    void SkipKzFroum() {}

    // The queues' answers, invitations, granted items and orders: HobbyPanelReplies.cpp.
    void RegisterQueueReplies();
    void ServerTeamCallBack(CustomParam& args);
    void CloneCallBack(CustomParam& args);
    void MatchCallBack(const CustomParam& args, std::string_view type);
    // From a whole team's list. Nothing sends one.
    void GetAllTeamInfo(const CustomParam& args);
    void CloseCallBack() {}
    void CustomRequestCallBack();
    void GetItemCallBack(CustomParam& args);
    void GetOrderNo(CustomParam& args);

    // The advert offers: HobbyPanelAdverts.cpp.
    void OnPause(bool paused) override;
    void TimerCompoment_Core();
    Routine DelayTimerCompoment_Core();
    void TimerCompoment_LookAVLastTimeOnRun(float scale);
    void OpenRewardScreen();
    void CloseRewardScreen();
    void OpenVideo();
    void OpenAds();
    void CloseAdsPanel();
    void RemoveAdsBut();

    // Before the buttons that may show an interstitial first.
    void InterstitialGate() const;

    // The server's answers that lead into rooms, queues and popups: HobbyPanelReplies.cpp.
    void RegisterReplies();
    void RegisterRoomReplies();
    void ServerRoomCallBack(CustomParam& args);
    void CreatRoomCallback(const CustomParam& args);

    std::shared_ptr<KzNetObject> m_player;

    ChatHistory m_chatList;
    ClientChat_ChildMsg m_chatType = CHATTYPE_WORLD;
    std::string m_startMsg;
    // Who whispered last. The whisper keeps the chat line until the player has opened it.
    std::string m_friendName;

    const AdvertVideo* m_AdvertVideo = nullptr;
    // The videos that are still on offer, and the seconds until there are more.
    int m_LookAVCountNum = 0;
    float m_Differ = 0;
};

} // namespace client
