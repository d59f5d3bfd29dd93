#pragma once

#include "client/fx/preview/RenderObject.h"

#include <functional>
#include <map>

namespace client {

// A preview camera, which shows one object at a time.
struct RenderSlot {
    Handle<UIModelCamera> camera;
    Handle<RenderObject> current;
};

// Previews by their keys. It disposes of those that expire, and of all that are left when it goes.
class RenderObjectMap {
public:
    using Factory = std::function<std::shared_ptr<RenderObject>()>;

    RenderObjectMap() = default;
    RenderObjectMap(const RenderObjectMap&) = delete;
    ~RenderObjectMap() { Clear(); }

    bool Contains(std::string_view key) const { return m_objects.contains(key); }
    // Puts the key's preview in the place of the slot's current one. The factory makes it if there is none.
    std::shared_ptr<RenderObject> Show(RenderSlot& slot, const std::string& key, const RenderPose& pose,
                                       const Factory& make);
    void Remove(const std::string& key);
    void Update();
    void Clear();

private:
    std::map<std::string, std::shared_ptr<RenderObject>, std::less<>> m_objects;
};

} // namespace client
