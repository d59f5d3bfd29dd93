/*
 * Runs the lobby screen. OnStart fills the money, the chat line and the red dots from the player
 * object, and the listeners set up in Register keep them current while the lobby is open. Most
 * button handlers just open another panel, some after InterstitialGate. The chat line depends on
 * m_friendName: while it names someone who whispered, world messages do not replace the whisper,
 * and opening the chat clears it.
 */
#include "client/ui/lobby/HobbyPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/PlatformTables.h"
#include "client/config/ServerListCfg.h"
#include "client/core/ClockText.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/platform/AntiAddictionManager.h"
#include "client/platform/User.h"
#include "client/ui/economy/MorvixParams.h"
#include "client/ui/lobby/NoticeBoard.h"
#include "client/ui/social/ChatModuleManager.h"
#include "client/ui/social/E_Letter.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/host/Settings.h"
#include "engine/scene/Layers.h"

#include <cmath>

namespace client {

void HobbyPanel::Describe(TypeBuilder<HobbyPanel>& type)
{
    HIDESEEK_HANDLERS(type, StartBtn, WareHouseClick, BuyShopClick, OpenSettingClick, OpenChatPanel,
                      OpenCarrerPanel, OpenRankPanel, BattleClick, PlayVideo, OpenFriendPanel, OpenMailPanel,
                      OpenBuyDiamondPanel, OpenReplaceDiamondPanel, OpenRewardScreen, OpenVideo,
                      CloseRewardScreen, OpenAds, CloseAdsPanel, RemoveAdsBut, BulletinBoardButtonClick,
                      EjectTouristLoginBut, OpenBluur, SkipKzFroum);
}

std::string HobbyPanel::SwitchTime(float seconds)
{
    if (seconds <= 0)
        return "0";
    // Padded where the plain form would read "1:5" for a minute and five.
    return ClockText(static_cast<std::int64_t>(seconds));
}

std::string HobbyPanel::ConversionTime(float seconds)
{
    const int t = static_cast<int>(seconds);
    // Fractions are dropped first, so 0.9 seconds already reads as none left.
    if (t <= 0)
        return "0秒";
    if (t < 60)
        return fmt::format("{}秒", t);
    if (t < 3600)
        return fmt::format("{}分{}秒", t / 60, t % 60);
    // The operators run from left to right: for 3725 seconds the hours are 1, the minutes are 3725
    // % 3600 = 125, then 125 / 60 = 2, and the seconds are 5.
    return fmt::format("{}时{}分{}秒", t / 3600, t % 3600 / 60, t % 60);
}

void HobbyPanel::ExtrasParams(std::string_view productId)
{
    std::string sid;
    // Without a server the id stays empty, but the text is still made with all four keys.
    if (const ServerListCfg* server = User::Current().server)
        sid = server->sid;
    else
        Log::Info("User.server为null");
    // The role's id and name are the static values that OnStart stores, so before a lobby has
    // started with a player they are 0 and empty. The result has the form
    // "server_id,3;role_id,42;role_name,Ann;product_id,p1;".
    extrasParams =
        fmt::format("server_id,{};role_id,{};role_name,{};product_id,{};", sid, guid, roleName, productId);
    MorvixParams::extrasParams = extrasParams;
}

void HobbyPanel::Init()
{
    if (const Handle<AdvertVideoLoader> adverts = ConfigManager::Get<AdvertVideoLoader>())
        m_AdvertVideo = adverts->GetValue(0);
    SetActive(m_manifest.rewardScreen, false);
    SetActive(m_manifest.adsPanel, false);
    SetActive(m_manifest.kzforum, false);
    m_player = KzNetObjectManager::MainPlayer();
    // BoardTween clears this flag once it has shown the notice, so a lobby opened afterwards
    // starts with the board hidden.
    if (!GameParamManager::IsHobbyPanelBoard())
        SetActive(m_manifest.m_BulletinBoard, false);
}

void HobbyPanel::OnStart()
{
    // Init may have run before the player object existed, so it is asked for again; without one
    // the rest of the setup is skipped.
    if (!m_player)
        m_player = KzNetObjectManager::MainPlayer();
    if (!m_player)
        return;
    SetText(m_manifest.diamond, m_player->GetPropInt(Diamonds));
    SetText(m_manifest.goldcoin, m_player->GetPropInt(GoldCoin));
    InitWorldData();
    // The histories were just dropped: until the world's comes, the line says what the plate is for.
    SetNewMsg(CHATTYPE_WORLD);
    // Kept in static members, because the static ExtrasParams reads them without a panel.
    guid = m_player->GetPropLong("RGuid");
    roleName = m_player->GetPropString("Name");
    SetActive(m_manifest.friendred, ShowFriendRedPoint());
    SetActive(m_manifest.mailred, ShowMailRedPoint());
    AntiAddictionManager::onAntiAddictionStartup(true, User::Current().account);

    // The button is looked up as "btn" under the parent of the diamond label. If the label, its
    // parent or the button is absent, a line is logged and the setup goes on.
    Object* counter = m_manifest.diamond ? m_manifest.diamond->Owner().Parent() : nullptr;
    if (const Target topUp =
            counter ? Target(Target(*counter), "btn") : Target(static_cast<Object*>(nullptr)))
        SetActive(topUp, false);
    else
        Log::Info("充值抛出异常true");

    SetActive(m_manifest.m_CountDownGo, false);
    TimerCompoment_Core();
    StartRoutine(DelayTimerCompoment_Core());
    SetActive(m_manifest.m_No_Ads, false);
    SetActive(m_manifest.videoGo, true);

    // Opens the video unasked for a player at level 1, and only while the setting is 0. The
    // setting is written on opening, not at the video's end, so leaving early does not bring it
    // back; PlayVideo still opens it on request.
    if (m_player->GetPropInt("Level") == 1 && Settings::GetInt("VideoGuide") == 0) {
        PanelManager::OpenPanel("VideoGuidePanel");
        Settings::SetInt("VideoGuide", 1);
    }
}

void HobbyPanel::Register()
{
    ListenToProperties(m_player, {this, &HobbyPanel::PropCallBack});
    Listen(GameEventTypes::ChatData, {this, &HobbyPanel::ChatDataCallBack});
    Listen(GameEventTypes::ChatDatasReady, {this, &HobbyPanel::ChatReadyCallBack});
    Listen(GameEventTypes::ChangeLanguage, {this, &HobbyPanel::ChangeLanguageCallBack});
    ListenToRecord(m_player, friend_request_rec, {this, &HobbyPanel::FriendRecCallBack});
    ListenToRecord(m_player, recordName, {this, &HobbyPanel::MailRecCallBack});
    RegisterReplies();
    RegisterQueueReplies();
    RegisterRoomReplies();
}

// Destroy calls this too, so it may run twice for one panel and has to stay harmless when
// repeated.
void HobbyPanel::OnClose()
{
    if (m_manifest.m_TimerCompoment_LookAVLastTime)
        m_manifest.m_TimerCompoment_LookAVLastTime->Zero();
}

void HobbyPanel::PropCallBack(KzNetObject& /*player*/, std::string_view name, const Param& /*before*/,
                              const Param& value)
{
    // The new value comes with the call, so the money labels need no second look at the player. A
    // change of LookAVCount runs the same advert setup as OnStart.
    if (name == Diamonds)
        SetText(m_manifest.diamond, value.GetInt32());
    else if (name == GoldCoin)
        SetText(m_manifest.goldcoin, value.GetInt32());
    else if (name == "LookAVCount")
        TimerCompoment_Core();
    else if (name == "Name")
        ChatModuleManager::InitPlayerName();
}

void HobbyPanel::FriendRecCallBack(KzNetobjectRecordChangeTypes change, int /*row*/, int /*column*/,
                                   std::span<const Param> /*cells*/)
{
    // The dot depends only on whether the record has rows, so a changed cell cannot alter it.
    if (change == KzNetobjectRecordChangeTypes::AddRow || change == KzNetobjectRecordChangeTypes::RemoveRow)
        SetActive(m_manifest.friendred, ShowFriendRedPoint());
}

void HobbyPanel::MailRecCallBack(KzNetobjectRecordChangeTypes change, int /*row*/, int /*column*/,
                                 std::span<const Param> /*cells*/)
{
    // A new letter lights the dot without a search. A removed or changed one may have been the
    // last that kept it lit, so the whole record is looked through again.
    if (change == KzNetobjectRecordChangeTypes::AddRow)
        SetActive(m_manifest.mailred, true);
    else if (change == KzNetobjectRecordChangeTypes::RemoveRow ||
             change == KzNetobjectRecordChangeTypes::SetValue)
        SetActive(m_manifest.mailred, ShowMailRedPoint());
}

bool HobbyPanel::ShowFriendRedPoint() const
{
    return m_player && m_player->GetRecordRowNum(friend_request_rec) > 0;
}

bool HobbyPanel::ShowMailRedPoint() const
{
    return m_player && MailWaiting(*m_player);
}

bool HobbyPanel::HasAccessory(std::string_view document)
{
    return E_Letter::HasAccessory(document);
}

// Letters of any other state are skipped.
bool HobbyPanel::MailWaiting(KzNetObject& player)
{
    const int rows = player.GetRecordRowNum(recordName);
    for (int row = 0; row < rows; ++row) {
        const E_Letter letter(player, row);
        if (letter.read_flag == E_Letter::Unread)
            return true;
        // A read letter with an attachment still counts while letter_apdix is 0; with any other
        // value there, or with no attachment, it does not.
        if (letter.read_flag == E_Letter::Read && HasAccessory(letter.letter_appendix) &&
            letter.letter_apdix == 0)
            return true;
    }
    return false;
}

void HobbyPanel::InitWorldData()
{
    ChatModuleManager::InitPlayerName();
    ChatModuleManager::InitCheckChatDatas();
}

void HobbyPanel::SetNewMsg(ClientChat_ChildMsg channel, const std::string& speakname)
{
    // A whisper takes over the line at once, while a world message gives way as long as
    // m_friendName is set.
    if (channel == CHATTYPE_WHISPER)
        m_chatList = ChatModuleManager::GetSecretChatData(speakname);
    else if (channel == CHATTYPE_WORLD) {
        if (!m_friendName.empty())
            return;
        m_chatList = ChatModuleManager::GetChatData(CHATTYPE_WORLD);
    }
    // Made here, not once, so that it follows a change of language. An empty line would not say what the
    // plate is for.
    m_startMsg = GameItemUtil::Localize("lobby_chat_hint");
    // No history and an empty one are treated alike, which also keeps back() from being called on
    // an empty list.
    if (!m_chatList || m_chatList->empty())
        SetText(m_manifest.inputText, m_startMsg);
    else
        SetText(m_manifest.inputText, m_chatList->back().Summary());
}

// The channel has to match what the line shows now: asking for the world channel during a pending
// whisper would return early and leave the text in the old language.
void HobbyPanel::ChangeLanguageCallBack()
{
    if (m_friendName.empty())
        SetNewMsg(CHATTYPE_WORLD);
    else
        SetNewMsg(CHATTYPE_WHISPER, m_friendName);
}

void HobbyPanel::ChatDataCallBack(CustomParam& args)
{
    m_chatType = static_cast<ClientChat_ChildMsg>(args.GetInt(0));
    const std::string speaker = args.GetString(1);
    if (m_chatType == CHATTYPE_WHISPER) {
        // The player's own whispers are passed over, so m_friendName stays the other person's name
        // and OpenChatPanel does not open a talk with oneself.
        if (m_player && speaker != m_player->GetPropString("Name")) {
            m_friendName = speaker;
            SetNewMsg(CHATTYPE_WHISPER, speaker);
        }
    } else if (m_chatType == CHATTYPE_WORLD) {
        SetNewMsg(CHATTYPE_WORLD);
    }
}

void HobbyPanel::StartBtn()
{
    PanelManager::OpenPanel("SelectModelPanel");
}

void HobbyPanel::WareHouseClick()
{
    InterstitialGate();
    PanelManager::OpenPanel("WareHousePanel");
}

void HobbyPanel::BuyShopClick()
{
    InterstitialGate();
    // Hidden before the shop opens, so that this call cannot affect the shop's own panel.
    PanelManager::HideCenterPanel();
    // Takes the "Player" layer out of what the main camera draws. The new mask stays on the camera
    // after this handler returns.
    if (const Handle<Camera> camera = SceneManager::mainCamera())
        camera->SetCullingMask(camera->CullingMask().Without(Layers::Index("Player")));
    PanelManager::OpenPanel("ShopUIPanel");
}

void HobbyPanel::OpenSettingClick()
{
    InterstitialGate();
    PanelManager::OpenPanel("SettingPanel", UILAYER::NORMAL, 0);
}

void HobbyPanel::OpenChatPanel()
{
    InterstitialGate();
    // Without a pending whisper the chat opens with the argument 1; with one it opens with 2 and
    // the name of who whispered.
    if (m_friendName.empty()) {
        PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 1);
        return;
    }
    PanelManager::OpenPanel("ChatUIPanel", UILAYER::NORMAL, 2, m_friendName);
    // Cleared only after the name has been passed on, and before SetNewMsg, which would otherwise
    // return early and leave the whisper on the line.
    m_friendName.clear();
    SetNewMsg(CHATTYPE_WORLD);
}

void HobbyPanel::OpenCarrerPanel()
{
    InterstitialGate();
    PanelManager::OpenPanel("CareerPanel");
}

void HobbyPanel::OpenRankPanel()
{
    InterstitialGate();
    PanelManager::OpenPanel("RankListPanel");
}

void HobbyPanel::BattleClick()
{
    PanelManager::OpenPanel("BattlePanel");
}

void HobbyPanel::PlayVideo()
{
    PanelManager::OpenPanel("VideoGuidePanel");
}

void HobbyPanel::OpenFriendPanel()
{
    PanelManager::OpenPanel("FriendUIPanel");
}

void HobbyPanel::OpenMailPanel()
{
    PanelManager::OpenPanel("MessagePanel");
}

void HobbyPanel::OpenBuyDiamondPanel()
{
    PanelManager::OpenPanel("BuyDiamondPanel", UILAYER::NORMAL, 0);
}

// The same panel as for buying, told apart by its argument: 1 here, 0 there.
void HobbyPanel::OpenReplaceDiamondPanel()
{
    PanelManager::OpenPanel("BuyDiamondPanel", UILAYER::NORMAL, 1);
}

void HobbyPanel::BulletinBoardButtonClick()
{
    NoticeBoard::Close(m_manifest.m_BulletinBoard);
}

void HobbyPanel::EjectTouristLoginBut()
{
    SetActive(m_manifest.m_BulletinBoard, false);
}

void HobbyPanel::OpenBluur()
{
    SceneManager::SetEffectValue(1);
}

Routine HobbyPanel::BoardTween()
{
    // The text is fetched before the wait but put in place just before the board opens, so the
    // board never opens with its earlier text.
    const std::string text = NoticeBoard::GetDocumentInfo(antiAddiction);
    co_await Seconds(1.5);
    SetText(m_manifest.m_BulletinBoardText, text);
    NoticeBoard::Open(m_manifest.m_BulletinBoard);
    // Comes last, so a routine that ends during the wait leaves the flag as it was and the notice
    // can still be shown later.
    GameParamManager::SetIsHobbyPanelBoard(false);
}

} // namespace client
