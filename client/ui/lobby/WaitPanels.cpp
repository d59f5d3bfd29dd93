/*
 * Registers the close handlers of the two notice panels, whose bodies stand in the class
 * declarations.
 */
#include "client/ui/lobby/WaitPanels.h"

namespace client {

void ConnectionwWaitPanel::Describe(TypeBuilder<ConnectionwWaitPanel>& type)
{
    HIDESEEK_HANDLERS(type, CloseClick);
}

void SwitchAccountPanel::Describe(TypeBuilder<SwitchAccountPanel>& type)
{
    HIDESEEK_HANDLERS(type, CloseClick);
}

} // namespace client
