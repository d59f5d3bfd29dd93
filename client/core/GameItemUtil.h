#pragma once

#include "client/core/Client.h"
#include "engine/base/Color.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

// Texts are found in two stages: a key gives the Chinese source text, and that gives the player's language.
namespace client::GameItemUtil {

using Arguments = std::vector<std::string>;

// The first stage: empty for an unknown key, one blank while there are no language packs.
std::string GetLanguage(std::string_view key);
// The second stage, in the player's language. A text without a translation comes back as it is.
std::string Translate(std::string_view text);
// Both stages, and then the arguments.
std::string Localize(std::string_view key, const Arguments& args = {});

// Without arguments the format comes back untouched. Throws FormatError.
std::string FormatStringByLanguage(std::string_view format, const Arguments& args);
std::string GetLanguageThenFormat(std::string_view key, const Arguments& args = {});

inline constexpr std::string_view SystemMessagePanel = "SystemMessagePanel";

// One toast line, through the method "ShowSystemMessage" (one text) that the panel registers.
void ShowSystemMessage(std::string_view message);
void ShowSystemMessageByLanguage(std::string_view key, const Arguments& args = {});

Color SetNameColor(int colorId);
// Looks along (cos, 0, sin) of the angle, which is in radians.
void SetOrient(Transform& transform, float orient);

// With Chinese unit words. The first writes the smaller units even when they are 0, the second never.
std::string FormatSecondToString(double second);
std::string FormatTimeSpanToString(std::chrono::milliseconds timeSpan);

} // namespace client::GameItemUtil
