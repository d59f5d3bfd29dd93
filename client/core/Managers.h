#pragma once

#include "client/core/Client.h"
#include "engine/base/Service.h"
#include "engine/scene/Object.h"

#include <typeindex>

namespace client {

// The managers of one run. The application owns this, and with it their teardown: the scene's own objects
// go first, then the managers in the reverse order of their creation.
class Managers : public Service<Managers> {
public:
    ~Managers();

    // False once the run is ending, and for a kind of manager that has been destroyed.
    static bool MayCreate(std::type_index type);
    // The class's name without its namespace.
    static std::string NameOf(std::type_index type);

    // Makes the manager's object outlast scenes.
    void Adopt(Component& manager);
    static void RejectDuplicate(Component& manager, std::type_index type);

private:
    struct Entry {
        std::type_index type;
        Handle<Object> object;
    };

    std::vector<Entry> m_entries;
    bool m_applicationQuiting = false;
};

} // namespace client
