#pragma once

#include "client/core/Client.h"

#include <functional>
#include <string_view>

// What the bridges ask of the game above them.
namespace client::GameQueries {

// Whether the top-level state is WORLD. The state machine gives its answer once it is made; before that the
// answer is no.
bool IsInWorld();
void AnswerIsInWorld(std::function<bool()> answer);

bool IsPanelOpen(std::string_view name);
// On the high layer, with one argument. False when there are no panels to open.
bool OpenPanel(std::string_view name, bool argument);
// Calls a registered method of the open panel; false when it is not open or has no such method.
bool CallPanel(std::string_view name, std::string_view method);
bool CallPanel(std::string_view name, std::string_view method, int argument);

} // namespace client::GameQueries
