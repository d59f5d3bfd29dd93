/*
 * Opening lays a clear blocker behind the list and copies the item once for each option; closing
 * destroys both and puts the list back. The blocker's handle doubles as the open state. Changes of
 * the value pass through ShowValue, which brings the caption and the check marks into line.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Text.h"

#include <utility>

namespace engine {
namespace {

// Above every panel.
constexpr int ListOrder = 30000;
// Reaches past the screen's edges from anywhere on it.
constexpr float BlockerSize = 100000;

void Raise(Object& object, int order)
{
    auto& canvas = object.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    canvas.SetClipped(false);
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type)
{
    type.Field("caption", &Dropdown::m_caption)
        .Field("list", &Dropdown::m_list)
        .Field("item", &Dropdown::m_item)
        .Field("options", &Dropdown::m_options)
        .Field("value", &Dropdown::m_value)
        .Field("onValueChanged", &Dropdown::m_valueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options)
{
    // The copies hold indices into the old options, so they must go first.
    Close();
    m_options = std::move(options);
    // A caption from ShowOther outlives the change. An index is clamped without an announcement: 4
    // becomes 2 when three options remain.
    if (m_value < 0)
        ShowValue();
    else
        SetValueSilently(m_value);
}

void Dropdown::SetValue(int index)
{
    const int before = m_value;
    SetValueSilently(index);
    // Compares after clamping, so asking for 9 when the last of three options is already chosen
    // announces nothing.
    if (m_value != before)
        m_valueChanged(m_value);
}

void Dropdown::SetValueSilently(int index)
{
    // Without options the upper bound is -1, and the outer max makes the value 0.
    m_value = std::max(0, std::min(index, static_cast<int>(m_options.size()) - 1));
    ShowValue();
}

void Dropdown::ShowOther(std::string caption)
{
    m_value = -1;
    m_other = std::move(caption);
    ShowValue();
}

void Dropdown::Open()
{
    if (IsOpen() || !IsRunning() || !m_list || !m_item)
        return;

    // A click on it bubbles up to the drop-down, and so closes the list.
    RectTransform& blocker = RectTransform::CreateStretched("blocker", Owner());
    blocker.SetSizeDelta(Vec2(BlockerSize));
    m_blocker = &blocker.Owner();
    m_blocker->AddComponent<LayoutElement>().SetIgnored(true);
    m_blocker->AddComponent<Image>().SetColor(Color::Clear);
    // One below the list, so that the list's own items still get their clicks.
    Raise(*m_blocker, ListOrder - 1);

    for (int index = 0; index < std::ssize(m_options); ++index)
        AddItem(index);
    Raise(m_list->Owner(), ListOrder);
    m_list->Owner().SetActive(true);
    KeepListOnScreen();
    // Needed for the check marks of the new copies.
    ShowValue();
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    // Empties the handle before destroying, so that IsOpen is already false if anything calls
    // back.
    std::exchange(m_blocker, nullptr)->Destroy();
    for (const Handle<Object>& item : std::exchange(m_items, {}))
        if (item)
            item->Destroy();
    if (m_list) {
        m_list->Owner().SetActive(false);
        // Otherwise the next Open would take a list that was flipped upwards for its home.
        m_list->SetAnchoredPosition(m_listHome);
    }
}

void Dropdown::OnKey(const InputEvents::Keyboard& event)
{
    if (event.key == Key::Escape)
        Close();
    else
        Selectable::OnKey(event);
}

void Dropdown::OnSubmit()
{
    if (IsOpen())
        Close();
    else if (IsInteractable())
        Open();
}

void Dropdown::OnEnabled()
{
    Selectable::OnEnabled();
    ShowValue();
}

void Dropdown::OnDisabled()
{
    Selectable::OnDisabled();
    Close();
}

void Dropdown::AddItem(int index)
{
    Object& item = m_item->Owner().Instantiate(m_item->Owner().Parent());
    if (const Handle<Text> label = item.GetComponentInChildren<Text>(Inactive::Include))
        label->SetText(m_options[static_cast<std::size_t>(index)]);
    item.GetComponent<Button>()->Clicked().Add({this, [this, index] {
                                                    // Closes first, so that listeners to the value find
                                                    // the list shut.
                                                    Close();
                                                    SetValue(index);
                                                }});
    item.SetActive(true);
    m_items.emplace_back(&item);
}

// A list that would leave the bottom of the screen opens upwards.
void Dropdown::KeepListOnScreen()
{
    // Noted before the early return, because Close restores it in either case.
    m_listHome = m_list->AnchoredPosition();
    const RectTransform& own = GetRect();
    if (m_list->ScreenRect().min.y >= 0)
        return;
    // Mirrors the list about the control's own centre: with its centre 120 below, aboveCentre is
    // -120, and moving up by 240 puts it 120 above.
    const float aboveCentre = m_list->BoundsIn(own).Center().y - own.LocalRect().Center().y;
    m_list->SetAnchoredPosition(m_listHome - Vec2(0, 2 * aboveCentre));
}

void Dropdown::ShowValue()
{
    // A value of -1 turns into the largest size_t, which is no option's index: the caption falls
    // back to m_other and no item is checked.
    const auto chosen = static_cast<std::size_t>(m_value);
    if (m_caption)
        m_caption->SetText(chosen < m_options.size() ? m_options[chosen] : m_other);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (const Handle<Object> check = m_items[i] ? m_items[i]->Find("check") : nullptr)
            check->SetActive(i == chosen);
}

} // namespace engine
