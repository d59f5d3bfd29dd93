/*
 * Turns a short piece of markup into live widgets under a canvas and feeds them pointer input.
 * Build parses the text, Append flattens its tree into a template's list of objects, and the
 * template is instantiated under the canvas. Tests then find the widgets by name.
 */
#include "tests/engine/ui/CanvasFixture.h"

#include "engine/assets/Template.h"
#include "engine/base/Xml.h"

#include <cctype>

namespace tests {
namespace {

void Append(const XmlNode& element, int parent, TemplateData& data)
{
    ObjectData object{.name = element.name, .id = element.name, .parent = parent};
    ComponentData& rect = object.GetComponent("RectTransform");
    // Set before the attributes are read, so that the markup can override them.
    for (const char* field : {"anchorMin", "anchorMax", "pivot"})
        rect.Set(field, "0");
    for (const auto& [name, value] : element.attributes) {
        if (name == "active")
            object.active = value == "true";
        else
            rect.Set(name, value);
    }

    // An index and not a reference, because the recursion below adds to the same list and may move
    // its objects. A parent also comes before its children this way.
    const std::size_t index = data.objects.size();
    data.objects.push_back(object);
    for (const XmlNode& child : element.children) {
        if (!std::isupper(child.name.front())) {
            Append(child, static_cast<int>(index), data);
            continue;
        }
        ComponentData& component = data.objects[index].GetComponent(child.name);
        for (const auto& [name, value] : child.attributes)
            component.Set(name, value);
    }
}

} // namespace

CanvasFixture::CanvasFixture(WindowMode mode) : EngineTest(mode)
{
    Window::Get().Resize({1920, 1080});
    m_canvas = &Object::Create<RectTransform>("canvas").AddComponent<Canvas>();
}

Object& CanvasFixture::Build(std::string_view xml)
{
    TemplateData data;
    Append(ParseXml(xml).Root(), -1, data);
    return Template(std::move(data), nullptr).Instantiate(&m_canvas->Owner());
}

Object& CanvasFixture::Named(std::string_view name) const
{
    // Inactive objects count too, as many tests look up widgets that start hidden.
    for (const auto& transform : m_canvas->Owner().GetComponentsInChildren<Transform>(Inactive::Include))
        if (transform->Owner().Name() == name)
            return transform->Owner();
    throw std::logic_error("no object is named " + std::string(name));
}

void CanvasFixture::Send(InputEvent event)
{
    // Only queued here; the frame that follows delivers it.
    Input::Get().Push(std::move(event));
    RunFrames();
}

void CanvasFixture::Click(Vec2 at)
{
    Press(at);
    Lift(at);
}

} // namespace tests
