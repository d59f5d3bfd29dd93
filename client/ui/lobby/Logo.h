#pragma once

#include <string>

namespace client {

// The engine's name of the device's language, such as "Chinese" or "Japanese".
std::string GetSystemLanguage();

// The logo's picture: by the device's language on the first login screen of a run, else by the chosen one.
std::string LogoName(bool byDevice);

} // namespace client
