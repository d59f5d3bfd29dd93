/*
 * Turns the lobby's mode buttons into messages to the server or changes of panel. Init ties five
 * of the buttons to their handlers and fetches the player and the map table, and OnStart draws the
 * lock. The lock and the press on the clone button both go through CloneOpenNow, which feeds the
 * player's level and the server's clock to IsCloneOpen, so one rule decides both.
 */
#include "client/ui/lobby/SelectModelPanel.h"

#include "client/config/ConfigManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/net/wire/MatchCommands.h"

namespace client {

void SelectModelPanel::Describe(TypeBuilder<SelectModelPanel>& type)
{
    HIDESEEK_HANDLERS(type, CreatRoom, JoinRoom, MatchClick, CloneClick, BianyiClick, CloseTipPanel,
                      CloseThisPanel, OpenMatchClick, OpenGuidePanel);
}

bool SelectModelPanel::IsCloneOpen(int level, std::chrono::local_seconds time)
{
    using namespace std::chrono;
    // Taking the start of the day away leaves the time since midnight, and floor drops the
    // minutes: 20:59 gives 20 and passes, 21:00 gives 21 and fails.
    const auto hour = floor<hours>(time - floor<days>(time)).count();
    return level > LockLevel - 1 && (hour == 19 || hour == 20);
}

void SelectModelPanel::Init()
{
    m_player = KzNetObjectManager::MainPlayer();
    mapTexCfgLoader = ConfigManager::Get<MapTextureCfgLoader>();
    SetButton(m_manifest.creatRoom, EventTriggerType::PointerClick, {this, &SelectModelPanel::CreatRoom});
    SetButton(m_manifest.joinRoom, EventTriggerType::PointerClick, {this, &SelectModelPanel::JoinRoom});
    SetButton(m_manifest.match, EventTriggerType::PointerClick, {this, &SelectModelPanel::MatchClick});
    SetButton(m_manifest.clone, EventTriggerType::PointerClick, {this, &SelectModelPanel::CloneClick});
    SetButton(m_manifest.bianyi, EventTriggerType::PointerClick, {this, &SelectModelPanel::BianyiClick});
}

bool SelectModelPanel::CloneOpenNow() const
{
    // Without a player the level counts as 0, below LockLevel, so the mode stays locked.
    return IsCloneOpen(m_player ? m_player->GetPropInt("Level") : 0, ServerTimeManager::GetCurrDateTime());
}

// The lock is drawn at opening only, so it can be out of date while the panel stays open.
void SelectModelPanel::OnStart()
{
    // Asks again at opening when Init found no player.
    if (!m_player)
        m_player = KzNetObjectManager::MainPlayer();
    SetActive(m_manifest.clonelock, !CloneOpenNow());
    SetActive(m_manifest.bianyitip, false);
}

void SelectModelPanel::CreatRoom()
{
    // Scene 0 stands for none, so a missing table sends no request.
    const int scene = mapTexCfgLoader ? mapTexCfgLoader->GetRandomScenId() : 0;
    if (scene == 0)
        return;
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_ROOM, static_cast<int>(SUB_CUSTOMMSG_CREATE_ROOM), scene,
                               static_cast<int>(HIDING_CAT_MODE_TYPICAL));
}

void SelectModelPanel::JoinRoom()
{
    PanelManager::OpenPanel("JoinPanel");
    PanelManager::ClosePanel("SelectModelPanel");
}

void SelectModelPanel::MatchClick()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_TEAM, static_cast<int>(SUB_CUSTOMMSG_CREATE_TEAM));
}

void SelectModelPanel::CloneClick()
{
    // Checked again at the press: a panel opened at 18:59 still shows its lock at 19:00, yet the
    // press then goes through.
    if (CloneOpenNow())
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_CLONING, static_cast<int>(SUB_CUSTOMMSG_CREATE_CLONING));
}

void SelectModelPanel::BianyiClick()
{
    SetActive(m_manifest.bianyitip, true);
}

void SelectModelPanel::CloseTipPanel()
{
    SetActive(m_manifest.bianyitip, false);
}

void SelectModelPanel::CloseThisPanel()
{
    PanelManager::ClosePanel("SelectModelPanel");
}

void SelectModelPanel::OpenMatchClick()
{
    PanelManager::OpenPanel("MatchPanel");
}

} // namespace client
