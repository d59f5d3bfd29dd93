/*
 * Keeps previews by key and lets a slot's current one give way to the next. Show makes or re-poses
 * a preview, and Update drives them all and removes the expired.
 */
#include "client/fx/preview/RenderObjectMap.h"

#include "client/fx/preview/UIModelCamera.h"

namespace client {

std::shared_ptr<RenderObject> RenderObjectMap::Show(RenderSlot& slot, const std::string& key,
                                                    const RenderPose& pose, const Factory& make)
{
    if (slot.current && slot.current->key != key)
        slot.current->Hide();

    auto found = m_objects.find(key);
    if (found == m_objects.end())
        found = m_objects.emplace(key, make()).first;
    else
        found->second->Show(pose.offsetPos, pose.isOffset);
    // The slot gets a mere handle, while the map holds a share in the preview and so keeps it when
    // the caller drops the result.
    slot.current = found->second.get();
    return found->second;
}

void RenderObjectMap::Remove(const std::string& key)
{
    if (const auto removed = m_objects.extract(key))
        removed.mapped()->Dispose();
}

void RenderObjectMap::Update()
{
    // Remove takes entries out of the map, so expired keys are copied here and removed after both
    // loops.
    std::vector<std::string> expired;
    for (const auto& [key, object] : m_objects) {
        object->Update();
        if (object->IsExpired())
            expired.push_back(key);
    }
    for (const auto& [key, object] : m_objects)
        if (object->active && object->uiModelCam)
            object->uiModelCam->OnUpdate();
    for (const std::string& key : expired)
        Remove(key);
}

void RenderObjectMap::Clear()
{
    // The map is emptied before the first Dispose, so a call that comes back to it meanwhile finds
    // no entries.
    for (const auto& [key, object] : std::exchange(m_objects, {}))
        object->Dispose();
}

} // namespace client
