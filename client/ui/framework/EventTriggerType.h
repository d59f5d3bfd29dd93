#pragma once

#include "client/core/Client.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Object.h"

namespace client {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    // Every frame while held, once the press delay is over.
    UpdateSelected,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    // A long press, or the submit action.
    Submit,
    Cancel,
};

// Gets the kind of event and the button's object; it may leave out the first or both.
using ButtonHandler = Delegate<void(EventTriggerType, Object&)>;

} // namespace client
