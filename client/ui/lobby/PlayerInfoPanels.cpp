/*
 * Shows the player's own data in two panels: a short one with name, level, id, picture and hearts,
 * and a detailed one with statistics and the dialogs for a new name or picture. Both fetch the
 * main player in Init, fill their widgets in OnStart and then follow property changes. A new name
 * or picture is just sent to the server, and the widgets change when the property does.
 */
#include "client/ui/lobby/PlayerInfoPanels.h"

#include "client/config/RoleTables.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/net/wire/CustomMessages.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace client {
namespace {

// The order matters: InitData pairs each name with the widget at the same position, so a change
// here needs the same change there. PropCallBack also uses the list to tell which properties call
// for a redraw.
constexpr std::array Statistics = {"SeekerGames",      "SeekerCatchs",  "SeekerCatchsOne", "SeekerSGrades",
                                   "SeekerWins",       "HiderGames",    "HiderWins",       "HiderUseRubbers",
                                   "HiderUseWhistles", "HiderAliveTime"};

bool IsStatistic(std::string_view name)
{
    return std::ranges::find(Statistics, name) != Statistics.end();
}

} // namespace

void PlayerInfoPanel::Describe(TypeBuilder<PlayerInfoPanel>& type)
{
    HIDESEEK_HANDLERS(type, CheckClick);
}

std::string PlayerInfoPanel::ShortId(std::int64_t guid)
{
    // Cuts off the last four digits: 1234567 becomes 123. Four characters or fewer give an empty
    // text, on which the callers leave the id widget as it is.
    const std::string digits = std::to_string(guid);
    return digits.size() > 4 ? digits.substr(0, digits.size() - 4) : "";
}

int PlayerInfoPanel::CaculateMaxHp(KzNetObject& object)
{
    // The multiplier is stored as an extra on top of 1. With MaxHP 3, MaxHPAdd 1 and MaxHPMul 0.5
    // the result is 1.5 * 4 = 6 hearts.
    const float hearts = (object.GetPropFloat("MaxHPMul") + 1) *
                         static_cast<float>(object.GetPropInt("MaxHP") + object.GetPropInt("MaxHPAdd"));
    // Clamped while still a float, so a product too large for an int is cut down before the cast,
    // and a negative one becomes 0.
    return static_cast<int>(std::clamp(std::trunc(hearts), 0.0F, static_cast<float>(MaxHearts)));
}

void PlayerInfoPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    m_scene = KzNetObjectManager::Scene();
}

bool PlayerInfoPanel::InCloneMatch() const
{
    // The null checks stand first because the property reads after them go through both pointers.
    return m_player && m_scene && KzNetObjectManager::IsCombatScene() &&
           m_scene->GetPropInt("CloneState") != 0 && m_player->GetPropInt("RoomCamp") == 1;
}

void PlayerInfoPanel::OnStart()
{
    if (!m_player)
        return;
    SetText(m_manifest.name, m_player->GetPropString("Name"));
    SetTextFormat(m_manifest.level, "LV.{0}", m_player->GetPropInt("Level"));
    if (const std::string id = ShortId(m_player->GetPropLong("RGuid")); !id.empty())
        SetText(m_manifest.id, id);
    SetSimage(m_manifest.icon, m_player->GetPropString("Hat"));
    // Hidden first and shown again just for a clone match, so the panel has no hearts elsewhere.
    SetActive(m_manifest.hp, false);
    if (InCloneMatch() && m_manifest.hp) {
        SetActive(m_manifest.hp, true);
        SetHp(m_player->GetPropInt("HP"), *m_manifest.hp);
    }
}

void PlayerInfoPanel::Register()
{
    ListenToProperties(m_player, {this, &PlayerInfoPanel::PropCallBack});
    ListenToProperties(m_scene, {this, &PlayerInfoPanel::SceneCallBack});
}

void PlayerInfoPanel::PropCallBack(KzNetObject& object, std::string_view name, const Param& /*before*/,
                                   const Param& value)
{
    if (name == "Name")
        SetText(m_manifest.name, value.GetString());
    else if (name == "Level")
        SetTextFormat(m_manifest.level, "LV.{0}", value.GetInt32());
    else if (name == "Hat")
        SetSimage(m_manifest.icon, value.GetString());
    else if (KzNetObjectManager::IsCombatScene() && m_manifest.hp) {
        // A change of HP alters just the pictures. A change to one part of the maximum goes
        // through SetHp, which may have to add hearts, and HP is then read from the object because
        // value holds that part and not the health.
        if (name == "HP")
            SetCurHp(value.GetInt32(), *m_manifest.hp);
        else if (name == "MaxHP" || name == "MaxHPAdd" || name == "MaxHPMul")
            SetHp(object.GetPropInt("HP"), *m_manifest.hp);
    }
}

void PlayerInfoPanel::SceneCallBack(KzNetObject& /*scene*/, std::string_view name, const Param& /*before*/,
                                    const Param& value)
{
    // Turns the hearts on for a panel that was already open when the state changed; OnStart deals
    // with one opened later.
    if (name == "CloneState" && value.GetInt32() == 2 && m_player && m_player->GetPropInt("RoomCamp") == 1 &&
        m_manifest.hp) {
        SetActive(m_manifest.hp, true);
        SetHp(m_player->GetPropInt("HP"), *m_manifest.hp);
    }
}

// The first heart is the template of the others.
void PlayerInfoPanel::SetHp(int hp, Transform& row)
{
    Object& hearts = row.Owner();
    // With no first heart there is nothing to copy.
    if (!m_player || hearts.ChildCount() == 0)
        return;
    const int max = CaculateMaxHp(*m_player);
    // Hearts are added here but not removed. With two present and a maximum of five, three copies
    // are made; with seven present, SetCurHp hides the last two.
    while (hearts.ChildCount() < max)
        hearts.Child(0).Instantiate(&hearts);
    SetCurHp(hp, row);
}

void PlayerInfoPanel::SetCurHp(int hp, Transform& row)
{
    Object& hearts = row.Owner();
    const int max = m_player ? CaculateMaxHp(*m_player) : 0;
    // Keeps a negative or too large HP within the hearts that exist. With HP 2, a maximum of 3 and
    // five hearts, the first two are full, the third is empty and the last two are hidden.
    const int full = std::clamp(hp, 0, hearts.ChildCount());
    for (int i = 0; i < hearts.ChildCount(); ++i) {
        hearts.Child(i).SetActive(i < max);
        SetSimage(hearts.Child(i), i < full ? "g_health1" : "g_health0");
    }
}

void PlayerIconCell::SetIconName(std::string_view name)
{
    // Kept so that ChangeIcon can send the name of the picture that was pressed.
    m_name = name;
    SetSimage(Widgets().icon, name);
}

void PlayerDataInfoPanel::Describe(TypeBuilder<PlayerDataInfoPanel>& type)
{
    HIDESEEK_HANDLERS(type, InfoClick, DataClick, OpenChangeName, CloseChangeName, ChangeName, OpenChangeIcon,
                      CloseChangeIcon, ChangeIcon, CloseClick);
}

std::string PlayerDataInfoPanel::WinRate(int games, int wins)
{
    // Answered first, because the rate below divides by the number of games.
    if (games == 0)
        return "0.0%";
    // The casts keep the fraction, which a division of integers would drop: 3 wins in 8 games give
    // 37.50%.
    return fmt::format("{:.2f}%", static_cast<float>(wins) / static_cast<float>(games) * 100);
}

std::string PlayerDataInfoPanel::PlayTime(std::int64_t milliseconds)
{
    return ServerTimeManager::ConvertLongToString(milliseconds);
}

void PlayerDataInfoPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    // The info page is the one shown at first, so its tab is selected to match.
    if (m_manifest.infolisten)
        m_manifest.infolisten->DoSelect();
    SetActive(m_manifest.info, true);
    SetActive(m_manifest.data, false);
    SetActive(m_manifest.changename, false);
    SetActive(m_manifest.changeicon, false);
    m_manifest.iconview->Resume(0);
    m_manifest.iconview->SetItemShowHandler(this, &PlayerDataInfoPanel::IconShowItem);
}

void PlayerDataInfoPanel::OnStart()
{
    InitInfo();
    InitData();
}

void PlayerDataInfoPanel::Register()
{
    ListenToProperties(m_player, {this, &PlayerDataInfoPanel::PropCallBack});
}

void PlayerDataInfoPanel::InitInfo()
{
    if (!m_player)
        return;
    const bool woman = m_player->GetPropInt("Sex") != 0;
    SetSimage(m_manifest.sex, RoleKeyCfgLoader::SexSpriteName(m_player->GetPropInt("Sex")));
    const std::string hat = m_player->GetPropString("Hat");
    // Without a hat the picture depends on Sex: 0 takes the man's, another value the woman's.
    SetSimage(m_manifest.icon, !hat.empty() ? hat : woman ? "Role_PoliceGirl" : "Role_PoliceMan");
    SetText(m_manifest.name, m_player->GetPropString("Name"));
    SetText(m_manifest.level, m_player->GetPropInt("Level"));
    if (const std::string id = PlayerInfoPanel::ShortId(m_player->GetPropLong("RGuid")); !id.empty())
        SetText(m_manifest.id, id);
    // The totals on this page add both roles, while InitData shows seeker and hider apart.
    SetText(m_manifest.totalnum, m_player->GetPropInt("SeekerGames") + m_player->GetPropInt("HiderGames"));
    SetText(m_manifest.wins, m_player->GetPropInt("SeekerWins") + m_player->GetPropInt("HiderWins"));
    SetText(m_manifest.time, PlayTime(m_player->GetPropLong("TotalGameTime")));
}

void PlayerDataInfoPanel::InitData()
{
    if (!m_player)
        return;
    // The length is tied to Statistics, but the order is not checked: SeekerCatchsOne, third
    // there, lands in seekmax, third here.
    const std::array<Handle<Text>, Statistics.size()> texts = {
        m_manifest.seektotalnum, m_manifest.seekcatch,    m_manifest.seekmax, m_manifest.seekmvp,
        m_manifest.seekwin,      m_manifest.hidetotalnum, m_manifest.hidewin, m_manifest.hideprop,
        m_manifest.hidewhistle,  m_manifest.hidetime};
    for (std::size_t i = 0; i < Statistics.size(); ++i)
        SetText(texts[i], m_player->GetPropInt(Statistics[i]));
    SetText(m_manifest.seekrate,
            WinRate(m_player->GetPropInt("SeekerGames"), m_player->GetPropInt("SeekerWins")));
    SetText(m_manifest.hiderate,
            WinRate(m_player->GetPropInt("HiderGames"), m_player->GetPropInt("HiderWins")));
}

void PlayerDataInfoPanel::PropCallBack(KzNetObject& /*object*/, std::string_view name,
                                       const Param& /*before*/, const Param& value)
{
    if (name == "Name") {
        SetText(m_manifest.name, value.GetString());
        // The dialog closes here and not in ChangeName, so it stays open until the name has really
        // changed.
        SetActive(m_manifest.changename, false);
    } else if (name == "Level") {
        SetText(m_manifest.level, value.GetInt32());
    } else if (name == "Hat") {
        SetSimage(m_manifest.icon, value.GetString());
    } else if (name == "TotalGameTime") {
        SetText(m_manifest.time, PlayTime(value.GetInt64()));
    } else if (IsStatistic(name)) {
        // One statistic can feed several texts, so both pages are filled again: SeekerWins is part
        // of wins, seekwin and seekrate.
        InitInfo();
        InitData();
    }
}

void PlayerDataInfoPanel::GetAllIcon()
{
    // Rebuilt from the record on each opening of the dialog, so hats gained since then appear.
    // Without a player the list stays empty.
    iconList.clear();
    for (int row = 0; m_player && row < m_player->GetRecordRowNum("HatNameRec"); ++row)
        iconList.push_back(m_player->GetRecordValue("HatNameRec", row, 0).GetString());
    // Comes after the list is filled, because IconShowItem looks the names up by index.
    m_manifest.iconview->Resume(static_cast<int>(iconList.size()));
}

void PlayerDataInfoPanel::IconShowItem(PlayerIconCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(iconList.size()))
        return;
    cell.Reset();
    cell.SetIconName(iconList[index]);
}

void PlayerDataInfoPanel::InfoClick()
{
    SetActive(m_manifest.info, true);
    SetActive(m_manifest.data, false);
}

void PlayerDataInfoPanel::DataClick()
{
    SetActive(m_manifest.info, false);
    SetActive(m_manifest.data, true);
}

void PlayerDataInfoPanel::OpenChangeName()
{
    // Removes what was typed and left unsent the last time.
    if (m_manifest.changeinput)
        m_manifest.changeinput->SetText("");
    SetActive(m_manifest.changename, true);
}

void PlayerDataInfoPanel::ChangeName()
{
    // An empty name is not sent, and the dialog stays as it is.
    if (!m_manifest.changeinput || m_manifest.changeinput->GetText().empty())
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHANGE_NAME, m_manifest.changeinput->GetText());
    // Cleared after the send, which still reads the text from this field.
    m_manifest.changeinput->SetText("");
}

void PlayerDataInfoPanel::OpenChangeIcon()
{
    SetActive(m_manifest.changeicon, true);
    GetAllIcon();
}

void PlayerDataInfoPanel::ChangeIcon(Object& pressed)
{
    // The button is a direct child of its cell; without a parent the handle is empty and the press
    // is ignored.
    const Handle<PlayerIconCell> cell =
        pressed.Parent() ? pressed.Parent()->GetComponent<PlayerIconCell>() : Handle<PlayerIconCell>();
    if (!cell || cell->GetName().empty())
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CHANGE_HAT, cell->GetName());
    // Closes without waiting for the server, unlike the name dialog; the picture itself follows
    // when Hat changes.
    SetActive(m_manifest.changeicon, false);
}

} // namespace client
