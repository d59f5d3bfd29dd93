/*
 * Shows the result of a match with a countdown beside it. Init prepares the two list views, the
 * scene object and the player's name; OnStart then reads the outcome, restarts the countdown and
 * copies the scene's two score records into SeekerSettleList and HiderSettleList. The views call
 * back with an index into those lists, and a cell keeps the whole row it shows, so that a press on
 * a friend button can find the name and role id again through the widget tree. UnRegister drops
 * the timer, and OnStart makes another if it finds none.
 */
#include "client/ui/match/SettlePanel.h"

#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/SocialCommands.h"
#include "client/platform/AdvertGate.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/match/ScoreRecords.h"
#include "client/world/RoomCamp.h"

#include <algorithm>

namespace client {
namespace {

// The braces fill SettleInfo by position, so their order must follow its fields; the score row's
// state lands in the field called type.
std::vector<SettleInfo> ReadRecord(KzNetObject* scene, std::string_view record, const ScoreColumns& columns)
{
    std::vector<SettleInfo> rows;
    for (const ScoreRow& row : ReadScoreRecord(scene, record, columns))
        rows.push_back(
            {row.rguid, row.name, row.num, row.time, row.state, row.rate, row.level, row.goldcoin, row.exp});
    return rows;
}

// GradeSprite has three outcomes here: null leaves the image as it is, an empty string hides it,
// and a name sets it. Rate 0 hides the image, 5 sets score_S and 6 changes nothing.
void ShowGrade(const Handle<SImage>& image, int rate)
{
    const char* sprite = GradeSprite(rate);
    if (!sprite)
        return;
    if (*sprite == '\0')
        return WidgetHelpers::SetActive(image, false);
    WidgetHelpers::SetSimage(image, sprite);
}

} // namespace

const char* GradeSprite(int rate)
{
    static constexpr const char* Sprites[] = {"", "score_A", "score_B", "score_C", "score_D", "score_S"};
    // The bound 6 is the length of the table, so a grade added there has to raise it too.
    return rate >= 0 && rate < 6 ? Sprites[rate] : nullptr;
}

void SettleLeftCell::Setinfo(const SettleInfo& info)
{
    m_info = info;
    SetText(Widgets().name, NameWithLevel(info.name, info.level));
    SetText(Widgets().num, info.num);
    ShowGrade(Widgets().rate, info.rate);
}

void SettleLeftCell::Reset()
{
    SetText(Widgets().name, "");
    SetText(Widgets().num, "");
    m_info = {};
    // ShowGrade hides the image for grade 0 and does not activate it for other grades, so it is
    // switched on here before the next row.
    SetActive(Widgets().rate, true);
}

void SettleRightCell::SetInfo(const SettleInfo& info)
{
    m_info = info;
    SetText(Widgets().name, NameWithLevel(info.name, info.level));
    SetText(Widgets().time, info.time);
    ShowGrade(Widgets().rate, info.rate);
}

void SettleRightCell::Reset()
{
    SetText(Widgets().name, "");
    SetText(Widgets().time, "");
    m_info = {};
    SetActive(Widgets().rate, true);
}

void SettlePanel::Describe(TypeBuilder<SettlePanel>& type)
{
    HIDESEEK_HANDLERS(type, ExitClick, ReadyClick, AddLeftFriend, AddRightFriend);
}

void SettlePanel::Init()
{
    // Both lists start without rows, as the records are read later, in SetSettleInfo.
    m_manifest.leftview->Resume(0);
    m_manifest.rightview->Resume(0);
    m_manifest.leftview->SetItemShowHandler(this, &SettlePanel::LeftItemShow);
    m_manifest.rightview->SetItemShowHandler(this, &SettlePanel::RightItemShow);
    m_scene = KzNetObjectManager::Scene();
    if (const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer())
        m_selfname = player->GetPropString("Name");
    enterTimer = ObjectTimer::CreateTimer("entertime", true);
}

void SettlePanel::OnStart()
{
    TotalTime = CountdownSeconds;
    SetActive(m_manifest.time, true);
    SetActive(m_manifest.readytra, false);
    // Without exactly one argument there is no outcome to show, and neither the countdown nor the
    // scores start.
    if (!Data() || Data()->Count() != 1)
        return;
    // A value other than 0 or 1 leaves both banners alone and plays no sound, yet the countdown
    // and the scores still follow.
    const int won = Data()->GetInt(0);
    if (won == 1 || won == 0) {
        SetActive(m_manifest.win, won == 1);
        SetActive(m_manifest.fail, won == 0);
        PlayUISound(won == 1 ? WinSound : LoseSound);
    }
    // A refresh comes after UnRegister, which destroyed the countdown.
    if (!enterTimer)
        enterTimer = ObjectTimer::CreateTimer("entertime", true);
    RunCountdown(TotalTime);
    SetSettleInfo();
}

void SettlePanel::UnRegister()
{
    if (enterTimer)
        enterTimer->Destroy();
    // Its object lives until the frame ends, which is after the OnStart of a refresh.
    enterTimer = {};
}

// Hands the timer TimeRun as its callback and shows the number at once, before the first call. It
// does not set TotalTime, so the caller has to pass a value that agrees with it.
void SettlePanel::RunCountdown(int seconds)
{
    if (!enterTimer)
        return;
    enterTimer->Run(1, static_cast<float>(seconds), {}, {this, [this](CustomParam&) { TimeRun(); }});
    ShowCountdown();
}

// Starting from 8, the label reads 7 after the first call and 0 after the eighth.
void SettlePanel::TimeRun()
{
    --TotalTime;
    ShowCountdown();
}

void SettlePanel::ShowCountdown()
{
    SetText(m_manifest.time, GameItemUtil::FormatStringByLanguage(GameItemUtil::Translate("readynext"),
                                                                  {std::to_string(TotalTime)}));
}

void SettlePanel::SetSettleInfo()
{
    // Both lists are filled before the views get their new sizes, because the item handlers read
    // them by index and ShowSelfGet searches them.
    HiderSettleList = ReadRecord(m_scene.get(), HiderRecord, HiderColumns);
    SeekerSettleList = ReadRecord(m_scene.get(), SeekerRecord, SeekerColumns);
    ShowSelfGet();
    m_manifest.leftview->Resume(static_cast<int>(SeekerSettleList.size()));
    m_manifest.rightview->Resume(static_cast<int>(HiderSettleList.size()));
}

// Looks for the player's role id in the list of the player's own camp; a camp other than Seeker
// means the hiders' list. If the row is found, a goldcoin of 120 is shown as "+120"; if not, both
// labels keep their text.
void SettlePanel::ShowSelfGet()
{
    const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer();
    if (!player)
        return;
    const std::int64_t self = player->GetPropLong("RGuid");
    const std::vector<SettleInfo>& list =
        CampOf(*player) == PlayerType::Seeker ? SeekerSettleList : HiderSettleList;
    const auto own = std::ranges::find(list, self, &SettleInfo::rguid);
    if (own == list.end())
        return;
    SetText(m_manifest.coinnum, "+" + std::to_string(own->goldcoin));
    SetText(m_manifest.exp, "+" + std::to_string(own->exp));
}

void SettlePanel::LeftItemShow(SettleLeftCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(SeekerSettleList.size()))
        return;
    // Reset comes before Setinfo, which alone would leave the grade image hidden if the cell last
    // showed a row of grade 0.
    cell.Reset();
    cell.Setinfo(SeekerSettleList[static_cast<std::size_t>(index)]);
}

void SettlePanel::RightItemShow(SettleRightCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(HiderSettleList.size()))
        return;
    cell.Reset();
    cell.SetInfo(HiderSettleList[static_cast<std::size_t>(index)]);
}

// The way out goes first; the interstitial follows it.
void SettlePanel::ExitClick()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE);
    ShowInterstitialIfDue(KzNetObjectManager::MainPlayer().get(), Interstitial::Inter);
}

void SettlePanel::ReadyClick()
{
    if (!enterTimer)
        return;
    // Goes on with the seconds that are left: with TotalTime at 5 the timer runs for 5, not for
    // the full 8.
    RunCountdown(TotalTime);
    SetActive(m_manifest.time, true);
    SetActive(m_manifest.readytra, false);
}

void SettlePanel::AddLeftFriend(Object& pressed)
{
    // The cell is expected exactly two levels above the pressed button. If the widgets are nested
    // otherwise, the lookup comes back empty and the press does nothing.
    Object* row = pressed.Parent() ? pressed.Parent()->Parent() : nullptr;
    if (const Handle<SettleLeftCell> cell =
            row ? Target(row).Get<SettleLeftCell>() : Handle<SettleLeftCell>())
        AskFriend(cell->GetInfo().name, cell->GetInfo().rguid);
}

void SettlePanel::AddRightFriend(Object& pressed)
{
    Object* row = pressed.Parent() ? pressed.Parent()->Parent() : nullptr;
    if (const Handle<SettleRightCell> cell =
            row ? Target(row).Get<SettleRightCell>() : Handle<SettleRightCell>())
        AskFriend(cell->GetInfo().name, cell->GetInfo().rguid);
}

void SettlePanel::AskFriend(const std::string& name, std::int64_t rguid) const
{
    if (name == m_selfname)
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRIEND, static_cast<int>(CLIENT_REQ_ADD_FRIEND), rguid);
}

} // namespace client
