#include "client/ui/lobby/HobbyPanel.h"

namespace client {

void HobbyPanel::RegisterReplies() {}

} // namespace client
