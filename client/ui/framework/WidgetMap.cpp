/*
 * Binds the fields of a manifest from a JSON widget map in two steps. GetFieldInfo matches the
 * map's keys to the fields of a type and reads their places; SetFieldInfo finds the components at
 * those places below a parent and binds them. The result of the first step holds pointers to the
 * fields, which must outlive it.
 */
#include "client/ui/framework/WidgetMap.h"

#include "engine/base/Json.h"

namespace client::WidgetMap {
namespace {

constexpr std::string_view AnyType = "*";

ComponentInfo::Place ReadPlace(const Json& json)
{
    return {json.At("path").AsString(), json.At("name").AsString()};
}

void BindWhatFits(Manifest& manifest, const FieldInfo& field, Handle<Object> object)
{
    // Offers the object's components one at a time, in their order, and the first that binds wins.
    for (Tracked* component : object ? object->Components() : std::span<Component* const>()) {
        field.Bind(manifest, {&component, 1});
        if (field.IsBound(manifest))
            return;
    }
}

} // namespace

std::vector<ComponentInfo> GetFieldInfo(const TypeInfo& type, std::string_view json)
{
    std::vector<ComponentInfo> infos;
    const Json map = Json::Parse(json);
    for (const auto& [key, value] : map.AsObject()) {
        const FieldInfo* field = type.FindField(key);
        // Skips a key that is no field, and a value whose shape does not suit the field.
        if (!field || !(field->IsList() ? value.IsArray() : value.IsObject()))
            continue;
        ComponentInfo& info = infos.emplace_back(ComponentInfo{field, {}});
        for (const Json& place : field->IsList() ? std::span(value.AsArray()) : std::span(&value, 1))
            info.places.push_back(ReadPlace(place));
    }
    return infos;
}

void SetFieldInfo(Manifest& manifest, const std::vector<ComponentInfo>& infos, const Object& parent)
{
    std::vector<Tracked*> components;
    for (const auto& [field, places] : infos) {
        // A single field has exactly one place, but a list may have none, so IsList is tested
        // before places[0] is read.
        if (!field->IsList() && places[0].name == AnyType && !places[0].path.empty()) {
            BindWhatFits(manifest, *field, parent.Find(places[0].path));
            continue;
        }
        components.clear();
        for (const auto& [path, name] : places)
            components.push_back(FindComponent(parent, path, name).Get());
        field->Bind(manifest, components);
    }
}

Handle<Component> FindComponent(const Object& parent, std::string_view path, std::string_view name)
{
    const Handle<Object> object = path.empty() || name.empty() ? nullptr : parent.Find(path);
    return object ? object->GetComponent(name) : nullptr;
}

} // namespace client::WidgetMap
