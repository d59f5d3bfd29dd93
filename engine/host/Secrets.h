#pragma once

#include <optional>
#include <string>
#include <string_view>

// Secrets of the player, such as a password, kept by the desktop's secret service under this application's
// name. Without a secret service nothing is kept, and nothing is ever written to a file instead.
namespace engine::Secrets {

// False when there is no secret service or it refused.
bool Store(std::string_view application, std::string_view name, std::string_view secret);
std::optional<std::string> Lookup(std::string_view application, std::string_view name);
void Remove(std::string_view application, std::string_view name);

} // namespace engine::Secrets
