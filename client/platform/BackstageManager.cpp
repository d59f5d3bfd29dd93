/*
 * Tracks the game going to the background and coming back, so that a running match can refresh its
 * clock. Losing focus samples whether the scene is a combat scene; regaining it queues a return,
 * which OnFrame handles later using that sample.
 */
#include "client/platform/BackstageManager.h"

#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/platform/GameQueries.h"
#include "engine/base/Time.h"

namespace client {

void BackstageManager::SampleScene()
{
    m_IsCountDown = KzNetObjectManager::HasInstance() && KzNetObjectManager::IsCombatScene() ? 1 : 0;
}

void BackstageManager::SetBackgroundStatus()
{
    Self().SampleScene();
}

void BackstageManager::Send_Goto_Background_Msg()
{
    // While m_isBackstage is set the earlier sample stands, so a further loss of focus does not
    // overwrite it.
    if (!Self().m_isBackstage)
        Self().SampleScene();
}

void BackstageManager::DestroyThis()
{
    Self().Owner().Destroy();
}

void BackstageManager::OnFocus(bool focused)
{
    if (focused)
        Add_Back_To_Front_Queue();
    else
        Send_Goto_Background_Msg();
}

void BackstageManager::OnFrame()
{
    // A return during a load is told after it, when the match's panels can hear it.
    if (!m_back_to_front_queue.empty() && !GameQueries::IsPanelOpen("LoadingPanel")) {
        // One return is taken per frame, and it is used up even when no match was sampled.
        m_back_to_front_queue.pop();
        if (m_IsCountDown == 1)
            GameEventManager::RaiseEvent(GameEventTypes::RefreshTime);
    }
    if (m_isBackstage && GameQueries::IsInWorld()) {
        // Time counts only in the world. The queue was checked earlier in this frame, so a return
        // added here waits for a later one.
        m_Time += Time::Delta();
        if (m_Time >= GracePeriod) {
            m_isBackstage = false;
            Add_Back_To_Front_Queue();
        }
    }
}

} // namespace client
