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

// The parent's group, when it places the rectangle.
LayoutGroup* PlacingGroup(const RectTransform& rect)
{
    const RectTransform* parent = rect.ParentRect();
    LayoutGroup* group = parent ? FindEnabled<LayoutGroup>(parent->Owner()) : nullptr;
    return group && LayoutGroup::IsMember(rect.Owner()) ? group : nullptr;
}

RectTransform* PlacingParent(const RectTransform& rect)
{
    const LayoutGroup* group = PlacingGroup(rect);
    return group ? &group->GetRect() : nullptr;
}

// The outermost rectangle whose layout depends on this one.
RectTransform& RootOf(RectTransform& rect)
{
    RectTransform* parent = PlacingParent(rect);
    return parent ? RootOf(*parent) : rect;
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
    Forget(rect);
    Schedule(rect);
}

void Layout::Resized(RectTransform& rect, bool widthChanged, bool heightChanged)
{
    // A height follows the width, so a new width changes what is asked along Y here and above. Otherwise
    // only a group that goes by its members' sizes asks differently.
    if (widthChanged)
        ForgetMeasures(&rect, AxisY);
    const LayoutGroup* group = PlacingGroup(rect);
    for (const UiAxis axis : UiAxes)
        if (group && (axis == AxisX ? widthChanged : heightChanged) && group->ReadsSizes(axis))
            ForgetMeasures(&group->GetRect(), axis);
    rect.m_arranged = {widthChanged ? false : rect.m_arranged[AxisX], false};
    Schedule(rect);
}

void Layout::ForgetMeasures(RectTransform* rect, UiAxis axis)
{
    for (RectTransform* at = rect; at; at = PlacingParent(*at))
        at->m_measured[axis].reset();
}

void Layout::Schedule(RectTransform& rect)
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
    std::optional<LayoutSize>& measured = rect.m_measured[axis];
    if (!measured)
        measured = MeasureNow(rect, axis);
    return *measured;
}

LayoutSize Layout::MeasureNow(const RectTransform& rect, UiAxis axis)
{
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
            if (rect && std::exchange(rect->m_layoutPending, false)) {
                // It may have changed after an ancestor of it had been arranged in this run.
                Forget(*rect);
                Guarded("layout", [&] { Rebuild(RootOf(*rect)); });
            }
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
            if (!member->m_arranged[axis])
                unsettled |= Arrange(*member, axis);
            unsettled |= member->CurrentSize()[axis] != given;
        }
    }
    if (axis == AxisY)
        rect.m_layoutPending = false;
    rect.m_arranged[axis] = !unsettled;
    return unsettled;
}

void Layout::Forget(RectTransform& rect)
{
    for (RectTransform* at = &rect; at; at = PlacingParent(*at)) {
        at->m_measured = {};
        at->m_arranged = {};
    }
}

} // namespace engine
