#pragma once

#include <optional>
#include <string>
#include <string_view>

// The desktop's secret service, which keeps passwords out of files. Where there is none, or the device names
// no owner, nothing is kept and nothing is found. Secrets are never logged.
namespace engine::Secrets {

// False when it could not be kept.
bool Store(std::string_view key, std::string_view secret);
std::optional<std::string> Lookup(std::string_view key);
void Forget(std::string_view key);

} // namespace engine::Secrets
