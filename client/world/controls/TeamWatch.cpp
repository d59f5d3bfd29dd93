/*
 * Collects the role ids of the team-mates whose state is 1 or 2 and points the camera at the next
 * one, keeping its place between calls.
 */
#include "client/world/controls/TeamWatch.h"

#include "client/net/KzNetObjectManager.h"
#include "client/world/EntityManager.h"
#include "client/world/camera/PlayerCamera.h"

namespace client {

void TeamWatch::LookOther(PlayerCamera* camera)
{
    std::vector<std::int64_t> rguidList;
    if (const std::shared_ptr<KzNetObject> scene = KzNetObjectManager::Scene()) {
        const int rows = scene->GetRecordRowNum(m_record);
        for (int row = 0; row < rows; ++row) {
            const std::int64_t state = scene->GetRecordValue(m_record, row, m_stateColumn).GetLong();
            if (state == 1 || state == 2)
                rguidList.push_back(scene->GetRecordValue(m_record, row, 0).GetLong());
        }
    }
    if (rguidList.empty())
        return LogInfo::Log("当前没有可查看队友");
    // The list is rebuilt on each call and may have shrunk; after the third of three entries,
    // index 3 wraps to 0.
    if (m_selectIndex >= rguidList.size())
        m_selectIndex = 0;
    // Advances before the checks below, so a missing or dead team-mate is passed over at the next
    // call.
    const std::int64_t rguid = rguidList[m_selectIndex++];
    if (!camera)
        return;
    const Handle<BaseEntity> entity = EntityManager::FindEntityByRguid<BaseEntity>(rguid);
    if (!entity)
        LogInfo::LogError(fmt::format("当前未找到跟随的玩家rguid={}", rguid));
    else if (!entity->IsDead())
        camera->SetLookTarget(*entity, lookDis, lookHeight);
}

} // namespace client
