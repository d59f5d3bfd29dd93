#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tests {

enum class WriteKind { Data, Create, Rename, Remove };

// The group of a change to a file, from its path below the watched folder and the kind of change; a negative
// one is not counted. A rename counts as a change to its new name.
using WriteGroup = std::function<int(const std::filesystem::path& relative, WriteKind kind)>;

// Just before the write that would be the group's `at`th, counting from 1.
struct KillPoint {
    int group = 0;
    int at = 1;
};

struct WriteTraceResult {
    // The writes of each group that took place.
    std::vector<int> writes;
    bool killed = false;
    // The play ran to its end and returned.
    bool finished = false;
};

// Runs `play` in a forked child, under ptrace with a seccomp filter that stops it at each call that changes a
// file: a write, truncation, creation, rename or removal, on any of its threads. Those below `folder` are
// counted by group, and at the kill point SIGKILL ends the child before the call runs, so that the files are
// left as the client leaves them after exactly that many writes. Without a point the play runs to its end.
WriteTraceResult TraceWrites(const std::filesystem::path& folder, int groups, const WriteGroup& groupOf,
                             std::optional<KillPoint> kill, const std::function<void()>& play);

} // namespace tests
