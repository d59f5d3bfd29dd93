#pragma once

#include "client/core/Param.h"
#include "engine/base/CallbackList.h"
#include "engine/scene/Component.h"

#include <vector>

namespace client {

class TriggerListener;

// Tabs of which at most one is selected.
class TriggerListenerGroup final : public Component {
public:
    void AddTrigger(TriggerListener& trigger);
    void RemoveTrigger(TriggerListener& trigger);
    // Deselects the member that was selected before.
    void SelectTrigger(TriggerListener& trigger);
    Handle<TriggerListener> SelectedTrigger() const;

    // Calls OnFinishHandler with each trigger argument of each member.
    void DoFinish();

    CallbackList<const Param&> OnFinishHandler;

private:
    Handle<TriggerListener> m_selectedTrigger;
    std::vector<Handle<TriggerListener>> m_triggers;
};

} // namespace client
