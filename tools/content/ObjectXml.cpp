/*
 * Flattens nested elements into one list in which each object gives its parent by index.
 * AppendObject adds an object, then its components, then calls itself for the objects inside, so
 * parents come before their children. CompileObjects picks the roots, whose parent is -1, and
 * emits the list as one asset. An attribute or child element that an object cannot have stops the
 * job at its line.
 */
#include "tools/content/ObjectXml.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {
namespace {

bool IsComponent(const XmlNode& element)
{
    return element.IsElement() && element.name[0] >= 'A' && element.name[0] <= 'Z';
}

ObjectData ReadAttributes(Job& job, const XmlNode& element)
{
    static const std::map<std::string_view, std::string ObjectData::*> texts = {
        {"name", &ObjectData::name},   {"id", &ObjectData::id},     {"tag", &ObjectData::tag},
        {"layer", &ObjectData::layer}, {"from", &ObjectData::from},
    };

    ObjectData object;
    // An active that is neither true nor false falls through to the failure. So does a bundle on
    // an <object>, while a root such as <template> may have one, which CompileObjects reads.
    for (const auto& [name, value] : element.attributes) {
        if (const auto text = texts.find(name); text != texts.end())
            object.*text->second = value;
        else if (name == "active" && (value == "true" || value == "false"))
            object.active = value == "true";
        else if (name == "position" || name == "rotation" || name == "scale")
            object.GetComponent("Transform").Set(name, value);
        else if (name != "bundle" || element.name == "object")
            job.Fail(element.line, fmt::format("<{}> cannot have {}=\"{}\"", element.name, name, value));
    }
    return object;
}

} // namespace

void AppendComponent(Job& job, const XmlNode& element, ObjectData& object)
{
    if (std::ranges::any_of(element.children, &XmlNode::IsElement))
        job.Fail(element.line, fmt::format("the component <{}> cannot hold elements", element.name));

    ComponentData component{.type = element.name};
    for (const auto& [name, value] : element.attributes)
        component.Set(name, value);
    // Puts a transform in front of the other components, wherever it is written in the XML; the
    // others keep their order.
    const bool isTransform = element.name.ends_with("Transform");
    object.components.insert(isTransform ? object.components.begin() : object.components.end(),
                             std::move(component));
}

int AppendObject(Job& job, const XmlNode& element, int parent, TemplateData& data)
{
    // The size before adding is the new object's own index, which its children need as their
    // parent.
    const int index = static_cast<int>(data.objects.size());
    ObjectData& object = data.objects.emplace_back(ReadAttributes(job, element));
    object.parent = parent;
    // Components are finished first, while the reference is fresh. The loop after this one grows
    // the same list, so the object is not touched again from there on.
    for (const XmlNode& child : element.children)
        if (IsComponent(child))
            AppendComponent(job, child, object);

    for (const XmlNode& child : element.children) {
        if (child.name == "object")
            AppendObject(job, child, index, data);
        else if (child.IsElement() && !IsComponent(child))
            job.Fail(child.line, fmt::format("unknown element <{}>", child.name));
    }
    return index;
}

void CompileObjects(Job& job)
{
    XmlNode root = job.ReadXml(job.Source());
    const std::string name = root.AttributeOr("name", job.Stem());
    TemplateData data;
    if (root.name == "template") {
        // Hands the file's stem to the root object when the XML gives no name, so object and asset
        // are called the same.
        root.SetAttribute("name", name);
        AppendObject(job, root, -1, data);
    } else if (root.name == "scene") {
        // Each element here starts a tree of its own. An object "a" holding "b", followed by "c",
        // gets the indexes 0, 1, 2 and the parents -1, 0, -1.
        for (const XmlNode& child : root.children)
            if (child.IsElement())
                AppendObject(job, child, -1, data);
    }
    // Catches a root of another name as well as an empty scene, since neither has added an object.
    if (data.objects.empty())
        job.Fail(root.line, "expected a <template>, or a <scene> with objects");
    job.Emit(job.Require(root, "bundle"), name, data);
}

} // namespace tools
