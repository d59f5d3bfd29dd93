#include "client/ui/framework/TriggerListenerGroup.h"

#include "client/ui/framework/TriggerListener.h"

#include <algorithm>
#include <utility>

namespace client {

void TriggerListenerGroup::AddTrigger(TriggerListener& trigger)
{
    if (std::ranges::count(m_triggers, Handle<TriggerListener>(&trigger)) == 0)
        m_triggers.emplace_back(&trigger);
}

void TriggerListenerGroup::RemoveTrigger(TriggerListener& trigger)
{
    std::erase(m_triggers, Handle<TriggerListener>(&trigger));
}

void TriggerListenerGroup::SelectTrigger(TriggerListener& trigger)
{
    const Handle<TriggerListener> previous = std::exchange(m_selectedTrigger, &trigger);
    // One that code has deselected already is not told twice.
    if (previous && previous.Get() != &trigger && previous->Selected())
        previous->DoDeselect();
}

Handle<TriggerListener> TriggerListenerGroup::SelectedTrigger() const
{
    return m_selectedTrigger;
}

// Over copies, since a handler may bind buttons or change the group.
void TriggerListenerGroup::DoFinish()
{
    for (const Handle<TriggerListener>& trigger : std::vector(m_triggers))
        for (const Param& arg : trigger ? trigger->TriggerArg() : std::vector<Param>())
            OnFinishHandler(arg);
}

} // namespace client
