/*
 * Converts object trees to bytes and back, and looks up or adds fields and components by name. A
 * tree is a flat list in which each object gives the index of its parent, and Parse accepts only
 * parents that come earlier, which rules out circles. Serialize and Parse have to agree on every
 * field's order and width.
 */
#include "engine/assets/TemplateData.h"

#include "engine/base/Bytes.h"

#include <algorithm>

namespace engine {
namespace {

// Object trees are walked by recursion.
constexpr int MaxDepth = 256;

// Both directions loop over this array, so its order is part of the stored format.
constexpr std::string ObjectData::*TextMembers[] = {&ObjectData::name, &ObjectData::id, &ObjectData::tag,
                                                    &ObjectData::layer, &ObjectData::from};

ComponentData ReadComponent(ByteReader& reader)
{
    ComponentData component{.type = std::string(reader.ReadText())};
    // Braced initializers are evaluated from left to right, which guarantees that the name is read
    // before the value.
    for (std::size_t left = reader.ReadCount(); left > 0; --left)
        component.fields.push_back({std::string(reader.ReadText()), std::string(reader.ReadText())});
    return component;
}

} // namespace

void ComponentData::Set(std::string_view field, std::string value)
{
    // If several fields share the name, only the first is changed.
    const auto found = std::ranges::find(fields, field, &Field::name);
    if (found == fields.end())
        fields.push_back({std::string(field), std::move(value)});
    else
        found->value = std::move(value);
}

ComponentData& ObjectData::GetComponent(std::string_view type)
{
    const auto found = std::ranges::find(components, type, &ComponentData::type);
    // The reference is good until the vector grows, so adding another component may invalidate it.
    return found != components.end() ? *found : components.emplace_back(ComponentData{std::string(type)});
}

std::string TemplateData::Serialize() const
{
    ByteWriter writer;
    writer.WriteCount(objects.size());
    for (const ObjectData& object : objects) {
        for (const auto member : TextMembers)
            writer.WriteText(object.*member);
        writer.Write<std::int32_t>(object.parent);
        writer.Write<std::uint8_t>(object.active);
        writer.WriteCount(object.components.size());
        for (const ComponentData& component : object.components) {
            writer.WriteText(component.type);
            writer.WriteCount(component.fields.size());
            for (const auto& [name, value] : component.fields) {
                writer.WriteText(name);
                writer.WriteText(value);
            }
        }
    }
    return writer.Take();
}

TemplateData TemplateData::Parse(std::string_view bytes)
{
    ByteReader reader(bytes);
    TemplateData data;
    std::vector<int> depths;
    for (std::size_t left = reader.ReadCount(); left > 0; --left) {
        ObjectData& object = data.objects.emplace_back();
        for (const auto member : TextMembers)
            object.*member = reader.ReadText();
        object.parent = reader.Read<std::int32_t>();
        object.active = reader.Read<std::uint8_t>() != 0;
        for (std::size_t components = reader.ReadCount(); components > 0; --components)
            object.components.push_back(ReadComponent(reader));

        // There is one depth for each earlier object, so the third object may have parent 0 or 1,
        // or -1 to be a root.
        if (object.parent < -1 || object.parent >= std::ssize(depths))
            throw DataError("the parent of " + object.name + " does not come before it");
        // Parents of -1, 0 and 1 give depths of 0, 1 and 2. A depth of 256 still passes; 257 is
        // refused.
        depths.push_back(object.parent < 0 ? 0 : depths[static_cast<std::size_t>(object.parent)] + 1);
        if (depths.back() > MaxDepth)
            throw DataError(object.name + " is nested too deeply");
    }
    reader.ExpectEnd();
    // Template::Instantiate returns the first object, so there has to be one.
    if (data.objects.empty())
        throw DataError("a template without objects");
    return data;
}

} // namespace engine
