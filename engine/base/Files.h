#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class Durability { Flushed, Cached };

// Writes beside the file and renames, so that a reader sees the old or the new content, never a part.
// Makes the folder when needed; throws std::system_error on failure.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         Durability durability = Durability::Flushed);

// True when joining the name to a folder cannot lead out of it: not empty, not absolute, no ".." part.
bool IsContainedPath(std::string_view name);

std::filesystem::path ExecutablePath();

} // namespace engine
