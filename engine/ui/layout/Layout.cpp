#include "engine/ui/layout/Layout.h"

#include "engine/base/Log.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <utility>

namespace engine {
namespace {

// Layouts that contradict each other never settle; they get this many tries at a time.
constexpr int MaxRounds = 16;
constexpr int MaxPasses = 3;

template <class T>
T* FindEnabled(const Object& object)
{
    T* found = object.FindComponent<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

// The outermost rectangle whose layout depends on this one.
RectTransform& RootOf(RectTransform& rect)
{
    RectTransform* parent = rect.ParentRect();
    const bool placed =
        parent && FindEnabled<LayoutGroup>(parent->Owner()) && LayoutGroup::IsMember(rect.Owner());
    return placed ? RootOf(*parent) : rect;
}

LayoutSize MeasureContent(const Object& object, UiAxis axis)
{
    // A graphic beside a group is its background.
    if (const auto* group = FindEnabled<LayoutGroup>(object))
        return group->Measure(axis);

    LayoutSize size;
    for (const Component* component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component);
        if (!widget || !widget->IsEnabled())
            continue;
        const LayoutSize wish = widget->Measure(axis);
        size = {std::max(size.min, wish.min), std::max(size.preferred, wish.preferred),
                std::max(size.flexible, wish.flexible)};
    }
    return size;
}

} // namespace

void Layout::Invalidate(RectTransform& rect)
{
    if (Exists() && !std::exchange(rect.m_layoutPending, true))
        Get().m_pending.emplace_back(&rect);
}

void Layout::Update()
{
    if (Exists() && !Get().m_pending.empty() && !Get().m_running)
        Get().RunPending();
}

void Layout::RebuildNow(RectTransform& rect)
{
    Invalidate(rect);
    Update();
}

LayoutSize Layout::Measure(const RectTransform& rect, UiAxis axis)
{
    Update();
    LayoutSize size = MeasureContent(rect.Owner(), axis);
    if (const auto* element = FindEnabled<LayoutElement>(rect.Owner())) {
        const LayoutSize own = element->Measure(axis);
        if (own.preferred >= 0)
            size = {std::min(size.min, own.preferred), own.preferred, size.flexible};
        size.min = own.min >= 0 ? own.min : size.min;
        size.flexible = own.flexible >= 0 ? own.flexible : size.flexible;
    }
    size.min = std::max(size.min, 0.0f);
    return {size.min, std::max(size.preferred, size.min), std::max(size.flexible, 0.0f)};
}

void Layout::RunPending()
{
    m_running = true;
    for (int round = 0; round < MaxRounds && !m_pending.empty(); ++round)
        for (const Handle<RectTransform>& rect : std::exchange(m_pending, {}))
            if (rect && std::exchange(rect->m_layoutPending, false))
                Guarded("layout", [&] { Rebuild(RootOf(*rect)); });
    m_running = false;
}

void Layout::Rebuild(RectTransform& root)
{
    for (const UiAxis axis : UiAxes) {
        int passes = 1;
        while (Arrange(root, axis) && passes < MaxPasses)
            ++passes;
    }
}

// True when a member took a size of its own after its group had placed it.
bool Layout::Arrange(RectTransform& rect, UiAxis axis)
{
    LayoutGroup* group = FindEnabled<LayoutGroup>(rect.Owner());
    for (Component* component : rect.Owner().Components())
        if (auto* widget = dynamic_cast<Widget*>(component); widget && widget != group && widget->IsEnabled())
            widget->Arrange(axis);

    bool unsettled = false;
    if (group) {
        static_cast<Widget*>(group)->Arrange(axis);
        for (RectTransform* member : group->Members()) {
            const float given = member->CurrentSize()[axis];
            unsettled |= Arrange(*member, axis);
            unsettled |= member->CurrentSize()[axis] != given;
        }
    }
    if (axis == AxisY)
        rect.m_layoutPending = false;
    return unsettled;
}

} // namespace engine
