#pragma once

#include "client/ui/framework/Manifest.h"

#include <string>
#include <string_view>
#include <vector>

namespace client {

// Where the widgets of one manifest field are.
struct ComponentInfo {
    struct Place {
        std::string path;
        // The type of the component to take; "*" takes the one that fits a single field.
        std::string name;
    };

    const FieldInfo* fieldinfo = nullptr;
    std::vector<Place> places;
};

// The JSON text "paneldata" of a panel or cell: {"field": {"path": "a/b", "name": "Text"}, ...}.
namespace WidgetMap {

// Leaves out the keys that name no field, or whose value has the wrong shape. Throws DataError.
std::vector<ComponentInfo> GetFieldInfo(const TypeInfo& type, std::string_view json);
// A widget that is missing or of another type leaves its field unbound.
void SetFieldInfo(Manifest& manifest, const std::vector<ComponentInfo>& infos, const Object& parent);
Handle<Component> FindComponent(const Object& parent, std::string_view path, std::string_view name);

} // namespace WidgetMap
} // namespace client
