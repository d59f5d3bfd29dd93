/*
 * Switches which worn item is visible at a named place on an entity's model, by activating one
 * child object and deactivating its siblings.
 */
#include "client/world/Sockets.h"

namespace client {

bool Socket::Show(const BaseEntity& entity, std::string_view child) const
{
    const Handle<Transform> model = entity.AvatarModel();
    const Handle<Transform> socket = model ? BaseEntity::FindTransform(*model, name) : nullptr;
    if (!socket)
        return false;
    for (Object* item : socket->Owner().Children())
        item->SetActive(false);
    // An empty or unmatched name leaves every child hidden and still returns true; among
    // duplicates the first wins.
    for (Object* item : socket->Owner().Children())
        if (!child.empty() && item->Name() == child)
            return item->SetActive(true), true;
    return true;
}

} // namespace client
